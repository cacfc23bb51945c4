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

bool Event::operator==(const Event& other) const
{
  return type == other.type && position == other.position && text == other.text && unit == other.unit &&
         player == other.player && winner == other.winner;
}

Event Event::MatchStart()
{
  return ofType(EventType::MatchStart);
}

Event Event::MatchEnd(bool isWinner)
{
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

Event Event::SendText(const std::string& text)
{
  return ofType(EventType::SendText).setText(text.c_str());
}

Event Event::ReceiveText(Player player, const std::string& text)
{
  return ofType(EventType::ReceiveText).setPlayer(player).setText(text.c_str());
}

Event Event::PlayerLeft(Player player)
{
  return ofType(EventType::PlayerLeft).setPlayer(player);
}

Event Event::NukeDetect(Position target)
{
  return ofType(EventType::NukeDetect).setPosition(target);
}

Event Event::UnitDiscover(Unit unit)
{
  return ofType(EventType::UnitDiscover).setUnit(unit);
}

Event Event::UnitEvade(Unit unit)
{
  return ofType(EventType::UnitEvade).setUnit(unit);
}

Event Event::UnitShow(Unit unit)
{
  return ofType(EventType::UnitShow).setUnit(unit);
}

Event Event::UnitHide(Unit unit)
{
  return ofType(EventType::UnitHide).setUnit(unit);
}

Event Event::UnitCreate(Unit unit)
{
  return ofType(EventType::UnitCreate).setUnit(unit);
}

Event Event::UnitDestroy(Unit unit)
{
  return ofType(EventType::UnitDestroy).setUnit(unit);
}

Event Event::UnitMorph(Unit unit)
{
  return ofType(EventType::UnitMorph).setUnit(unit);
}

Event Event::UnitRenegade(Unit unit)
{
  return ofType(EventType::UnitRenegade).setUnit(unit);
}

Event Event::SaveGame(const std::string& gameName)
{
  return ofType(EventType::SaveGame).setText(gameName.c_str());
}

Event Event::UnitComplete(Unit unit)
{
  return ofType(EventType::UnitComplete).setUnit(unit);
}

EventType::Enum Event::getType() const
{
  return type;
}

Position Event::getPosition() const
{
  return position;
}

const std::string& Event::getText() const
{
  return text;
}

Unit Event::getUnit() const
{
  return unit;
}

Player Event::getPlayer() const
{
  return player;
}

bool Event::isWinner() const
{
  return winner;
}

Event& Event::setType(EventType::Enum newType)
{
  type = newType;
  return *this;
}

Event& Event::setPosition(Position newPosition)
{
  position = newPosition;
  return *this;
}

Event& Event::setText(const char* newText)
{
  text = newText != nullptr ? newText : "";
  return *this;
}

Event& Event::setUnit(Unit newUnit)
{
  unit = newUnit;
  return *this;
}

Event& Event::setPlayer(Player newPlayer)
{
  player = newPlayer;
  return *this;
}

Event& Event::setWinner(bool isWinner)
{
  winner = isWinner;
  return *this;
}
} // namespace BWAPI
