// Runs the quorl program as a person would and checks what it answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

const fs::path kQuorl = QUORL_PROGRAM;
const fs::path kMapsDir = QUORL_MAPS_DIR;
const fs::path kRawCaptures = fs::path(QUORL_RAW_MAPS_DIR) / "bwapi4j-4.2.0";

struct ProgramRun {
  int exitCode = -1;
  std::string output;  // stdout and stderr together
};

std::string quoted(const std::string& argument) {
  std::string result = "'";
  for (char c : argument) result += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return result + "'";
}

ProgramRun runQuorl(const std::vector<std::string>& arguments) {
  std::string command = quoted(kQuorl.string());
  for (const std::string& argument : arguments) command += " " + quoted(argument);
  command += " 2>&1";
  ProgramRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  std::array<char, 4096> buffer{};
  std::size_t got = 0;
  while ((got = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.output.append(buffer.data(), got);
  const int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

TEST(Cli, WrongCommandLinesGetAClearMessageAndFail) {
  const struct {
    std::vector<std::string> arguments;
    const char* expected;
  } cases[] = {
      {{}, "A subcommand is required"},
      {{"import-map"}, "--out is required"},
      {{"import-map", "--out", "/tmp", "--bogus"}, "The following argument was not expected: --bogus"},
      {{"import-map", "--raw", "/no/such/folder", "--out", "/tmp/quorl-cli-test-never"}, "no raw map captures in /no/such/folder"},
      {{"maps", "--maps-dir", "/no/such/folder"}, "no map files in /no/such/folder"},
  };
  for (const auto& c : cases) {
    std::string line;
    for (const std::string& argument : c.arguments) line += argument + " ";
    SCOPED_TRACE("quorl " + line);
    const ProgramRun run = runQuorl(c.arguments);
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.output.find(c.expected), std::string::npos) << run.output;
  }
}

TEST(Cli, HelpListsTheSubcommands) {
  const ProgramRun run = runQuorl({"--help"});
  EXPECT_EQ(run.exitCode, 0) << run.output;
  for (const char* subcommand : {"import-map", "maps"}) {
    EXPECT_NE(run.output.find(subcommand), std::string::npos) << run.output;
  }
}

TEST(Cli, ListsTheCommittedMaps) {
  const ProgramRun run = runQuorl({"maps"});
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("fighting-spirit  (4)Fighting Spirit.scx  128x128  4 start locations"), std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("destination  (2)Destination.scx  96x128  2 start locations"), std::string::npos);
}

TEST(Cli, ImportMapRegeneratesTheCommittedFiles) {
  if (!fs::is_directory(kRawCaptures)) GTEST_SKIP() << "no raw captures at " << kRawCaptures;
  const fs::path out = fs::path(testing::TempDir()) / "cli_import_map";
  fs::remove_all(out);
  const ProgramRun run = runQuorl({"import-map", "--raw", kRawCaptures.string(), "--out", out.string(), "--only",
                            "Fighting Spirit", "--only", "e47775e"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  std::vector<std::string> written;
  for (const auto& entry : fs::directory_iterator(out)) written.push_back(entry.path().filename().string());
  std::sort(written.begin(), written.end());
  EXPECT_EQ(written, (std::vector<std::string>{"fighting-spirit.qmap", "la-mancha1-1.qmap"}));
  for (const std::string& file : written) {
    EXPECT_TRUE(readFile(out / file) == readFile(kMapsDir / file)) << file << " differs from the committed one";
  }
  fs::remove_all(out);
}

}  // namespace
