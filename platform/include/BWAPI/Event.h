/*
 * Carries something that happened in a match as a plain value. A static factory builds each real
 * kind from the data it needs, getters read the fields back, and setters return Event& so that
 * calls can be chained. A default-constructed event has kind None, so check getType() before
 * relying on any other field.
 */
#pragma once
// One game event as queued for a module: its kind and whichever of
// position, text, unit, player and winner flag the kind carries.

#include <BWAPI/EventType.h>
#include <BWAPI/Position.h>

#include <string>

namespace BWAPI
{
class UnitInterface;
typedef UnitInterface* Unit;
class PlayerInterface;
typedef PlayerInterface* Player;

class Event
{
public:
  Event() = default;

  bool operator==(const Event& other) const;

  static Event MatchStart();
  static Event MatchEnd(bool isWinner);
  static Event MatchFrame();
  static Event MenuFrame();
  static Event SendText(const std::string& text = "");
  static Event ReceiveText(Player player, const std::string& text = "");
  static Event PlayerLeft(Player player);
  static Event NukeDetect(Position target);
  static Event UnitDiscover(Unit unit);
  static Event UnitEvade(Unit unit);
  static Event UnitShow(Unit unit);
  static Event UnitHide(Unit unit);
  static Event UnitCreate(Unit unit);
  static Event UnitDestroy(Unit unit);
  static Event UnitMorph(Unit unit);
  static Event UnitRenegade(Unit unit);
  static Event SaveGame(const std::string& gameName = "");
  static Event UnitComplete(Unit unit);

  EventType::Enum getType() const;
  Position getPosition() const;
  const std::string& getText() const;
  Unit getUnit() const;
  Player getPlayer() const;
  bool isWinner() const;

  Event& setType(EventType::Enum type);
  Event& setPosition(Position position);
  Event& setText(const char* text);
  Event& setUnit(Unit unit);
  Event& setPlayer(Player player);
  Event& setWinner(bool isWinner);

private:
  // Positions::None marks an event without a place; Positions::Origin could not, being a real map
  // point.
  Position eventPosition = Positions::None;
  std::string eventText;
  // A handle, not ownership: copying or destroying an event leaves the unit alone.
  Unit eventUnit = nullptr;
  Player eventPlayer = nullptr;
  EventType::Enum eventType = EventType::None;
  bool eventWinner = false;
};
} // namespace BWAPI
