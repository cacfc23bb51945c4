/*
 * Builds event values and gives access to their fields. A factory starts from ofType, which sets
 * only the type, and then chains the setters its kind of event needs; the other fields keep their
 * default values. Setters return the event itself, which is what makes the chaining work. Which
 * getters are meaningful therefore depends on the type, so read that first.
 */
#include <BWAPI/Event.h>

namespace BWAPI
{
namespace
{
Event ofType(EventType::Enum type)
{
  Event e;
  e.setType(type);
  return e;
}
} // namespace

// Compares all six fields, including those the event type does not use, so a stray value in an
// unused field makes two events differ. Units and players are compared as pointers.
bool Event::operator==(const Event& other) const
{
  return eventType == other.eventType && eventPosition == other.eventPosition && eventText == other.eventText &&
         eventUnit == other.eventUnit && eventPlayer == other.eventPlayer && eventWinner == other.eventWinner;
}

Event Event::MatchStart()
{
  return ofType(EventType::MatchStart);
}

Event Event::MatchEnd(bool isWinner)
{
  // The setter returns a reference to a temporary; returning by value copies the event before that
  // temporary is destroyed.
  return ofType(EventType::MatchEnd).setWinner(isWinner);
}

Event Event::MatchFrame()
{
  return ofType(EventType::MatchFrame);
}

Event Event::MenuFrame()
{
  return ofType(EventType::MenuFrame);
}

Event Event::SendText(const std::string& message)
{
  // Text passes as a C string, so it ends at the first null character in the message.
  return ofType(EventType::SendText).setText(message.c_str());
}

Event Event::ReceiveText(Player sender, const std::string& message)
{
  return ofType(EventType::ReceiveText).setPlayer(sender).setText(message.c_str());
}

Event Event::PlayerLeft(Player leaver)
{
  return ofType(EventType::PlayerLeft).setPlayer(leaver);
}

Event Event::NukeDetect(Position target)
{
  return ofType(EventType::NukeDetect).setPosition(target);
}

Event Event::UnitDiscover(Unit subject)
{
  return ofType(EventType::UnitDiscover).setUnit(subject);
}

Event Event::UnitEvade(Unit subject)
{
  return ofType(EventType::UnitEvade).setUnit(subject);
}

Event Event::UnitShow(Unit subject)
{
  return ofType(EventType::UnitShow).setUnit(subject);
}

Event Event::UnitHide(Unit subject)
{
  return ofType(EventType::UnitHide).setUnit(subject);
}

Event Event::UnitCreate(Unit subject)
{
  return ofType(EventType::UnitCreate).setUnit(subject);
}

Event Event::UnitDestroy(Unit subject)
{
  return ofType(EventType::UnitDestroy).setUnit(subject);
}

Event Event::UnitMorph(Unit subject)
{
  return ofType(EventType::UnitMorph).setUnit(subject);
}

Event Event::UnitRenegade(Unit subject)
{
  return ofType(EventType::UnitRenegade).setUnit(subject);
}

Event Event::SaveGame(const std::string& gameName)
{
  return ofType(EventType::SaveGame).setText(gameName.c_str());
}

Event Event::UnitComplete(Unit subject)
{
  return ofType(EventType::UnitComplete).setUnit(subject);
}

EventType::Enum Event::getType() const
{
  return eventType;
}

Position Event::getPosition() const
{
  return eventPosition;
}

// The reference stays valid only as long as the event lives, and a later setText changes what it
// shows.
const std::string& Event::getText() const
{
  return eventText;
}

Unit Event::getUnit() const
{
  return eventUnit;
}

Player Event::getPlayer() const
{
  return eventPlayer;
}

bool Event::isWinner() const
{
  return eventWinner;
}

Event& Event::setType(EventType::Enum newType)
{
  eventType = newType;
  return *this;
}

Event& Event::setPosition(Position newPosition)
{
  eventPosition = newPosition;
  return *this;
}

Event& Event::setText(const char* newText)
{
  // Assigning a null pointer to a std::string is undefined, so null becomes empty text.
  eventText = newText != nullptr ? newText : "";
  return *this;
}

Event& Event::setUnit(Unit newUnit)
{
  eventUnit = newUnit;
  return *this;
}

Event& Event::setPlayer(Player newPlayer)
{
  eventPlayer = newPlayer;
  return *this;
}

Event& Event::setWinner(bool isWinner)
{
  eventWinner = isWinner;
  return *this;
}
} // namespace BWAPI
