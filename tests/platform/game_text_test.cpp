/*
 * Checks how text written to Broodwar reaches the game. Streamed pieces collect until a line end,
 * then go out as one print call, while printf and the send calls forward their formatted text at
 * once. A fake game records printed lines, their format strings and sent messages for comparison.
 */
#include "fakes/FakeGame.h"

#include <BWAPI.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using namespace BWAPI;
using quorl::test::FakeGame;

class GameText : public testing::Test
{
protected:
  void SetUp() override { game.install(); }

  FakeGame game;
};

TEST_F(GameText, StreamPrintsEachLineOnceWithItsNewlineThroughPercentS)
{
  Broodwar << "The map is " << std::string("Fighting Spirit") << "!" << std::endl;
  Broodwar << "Unit " << 42 << ' ' << Position(3, 4) << std::endl;
  EXPECT_EQ((std::vector<std::string>{"The map is Fighting Spirit!\n", "Unit 42 (3,4)\n"}), game.printed);
  // The text travels as an argument to a fixed "%s", which keeps percent signs in it from being
  // read as directives.
  EXPECT_EQ((std::vector<std::string>{"%s", "%s"}), game.printFormats);
}

TEST_F(GameText, NothingIsPrintedBeforeTheLineEnds)
{
  Broodwar << "part one, ";
  Broodwar << "part two";
  EXPECT_TRUE(game.printed.empty());
  Broodwar << std::endl;
  EXPECT_EQ(std::vector<std::string>{"part one, part two\n"}, game.printed);
}

TEST_F(GameText, EndsAlsoEndsTheLineAndAnEmptyLineStillPrintsItsNewline)
{
  // Unlike std::endl, std::ends finishes the line without adding a newline.
  Broodwar << "done" << std::ends;
  Broodwar << std::endl;
  ASSERT_EQ(2u, game.printed.size());
  EXPECT_EQ("done", game.printed[0]);
  EXPECT_EQ("\n", game.printed[1]);
}

TEST_F(GameText, PercentSignsInStreamedTextAreNotFormatDirectives)
{
  Broodwar << "100% %d %s" << std::endl;
  EXPECT_EQ(std::vector<std::string>{"100% %d %s\n"}, game.printed);
}

TEST_F(GameText, PrintfAndSendTextForwardTheirFormatting)
{
  Broodwar->printf("%d drones at %s", 4, "home");
  Broodwar->sendText("Good luck, have fun!");
  Broodwar->sendTextEx(true, "%d%%", 50);
  EXPECT_EQ(std::vector<std::string>{"4 drones at home"}, game.printed);
  EXPECT_EQ((std::vector<std::string>{"Good luck, have fun!", "50%"}), game.sent);
}

// Uses no fixture, since GameText would install a game first. The old pointer is put back at the
// end so that later tests find it unchanged.
TEST(GameTextWithoutGame, TextStreamedBeforeTheGameIsDropped)
{
  Game* const previous = BroodwarPtr;
  BroodwarPtr = nullptr;
  Broodwar << "lost" << std::endl;
  {
    FakeGame game;
    game.install();
    Broodwar << "kept" << std::endl;
    EXPECT_EQ(std::vector<std::string>{"kept\n"}, game.printed);
  }
  BroodwarPtr = previous;
}
} // namespace
