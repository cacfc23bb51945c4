#pragma once
// The scripted opening as an ordered list of steps. While it has items,
// production may only make the thing at its front and pops it once ordered;
// when it runs empty, production decides for itself.

#include "learning/BuildItem.h"

#include <BWAPI.h>

#include <deque>
#include <string>

class BuildQueue
{
public:
  // Front (index 0) is the next step.
  std::deque<BuildItem> items;
  // The text the queue was filled from; written into the history line.
  std::string openingText;
  // Set the first time the frame cycle finds the queue empty; never reset
  // during a game.
  bool exhausted = false;

  // Sets openingText and appends one item per keyword of `text`, in word
  // order; other words are skipped. Does not clear the queue first.
  void parseOpening(const std::string& text);

  bool isEmpty() const;
  // Only called on a queue that is not empty.
  BuildItem front() const;
  bool frontUnitIs(BWAPI::UnitType type) const;
  // No effect on an empty queue.
  void popFront();
  void popFrontIfUnit(BWAPI::UnitType type);
  void pushBack(const BuildItem& item);
  void pushFront(const BuildItem& item);
  // Leaves openingText and exhausted as they are.
  void clear();
  // Gas price of the front item (an upgrade at level 1); 0 for an empty queue.
  int frontGasPrice() const;
};

// The item a build-queue keyword stands for; false for a word that is not a
// keyword (keywords match whole words exactly).
bool buildItemForKeyword(const std::string& word, BuildItem& item);
