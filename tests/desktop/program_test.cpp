/*
 * Runs the built program as a process of its own and checks its messages, its window and its exit
 * codes.
 */
#include <gmock/gmock.h>

#include <QProcess>

#include "platform/content/content.h"
#include "support/temp_folder.h"
#include "support/virtual_display.h"

namespace {

// In milliseconds, so two minutes for each wait.
constexpr int kPatience = 120'000;

class ProgramSlow : public testing::Test {
 protected:
  void Start(QProcess& process, const QStringList& options = {}) {
    process.start(QString::fromStdString(content::ProgramFolder() + "/hearthline"),
                  QStringList{"--data", QString::fromStdString(folder.path())} + options);
  }
  // What a start that must fail says.
  std::string Refusal(const QStringList& options = {}) {
    QProcess process;
    Start(process, options);
    EXPECT_TRUE(process.waitForFinished(kPatience));
    // An exit code means something only after a normal exit, so a crash is told apart first.
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 1);
    return process.readAllStandardError().toStdString();
  }

  // Both copies that a test starts share this folder, and the second one's refusal names it.
  support::TempFolder folder;
};

TEST_F(ProgramSlow, SaysInOneLineWhyItCannotStart) {
  unsetenv("WAYLAND_DISPLAY");
  setenv("DISPLAY", ":54321", 1);
  EXPECT_EQ(Refusal(), "hearthline: there is no display to open a window on\n");
  EXPECT_THAT(Refusal({"--size", "12x"}), testing::HasSubstr("the size must be WxH"));
}

TEST_F(ProgramSlow, OpensItsWindowRefusesASecondCopyAndQuitsOnSigterm) {
  const support::VirtualDisplay display;
  QProcess game;
  Start(game, {"--size", "800x450"});
  // Waits until the first copy shows its window, so that the second one starts beside a running
  // game.
  ASSERT_EQ(std::system("timeout 120 xdotool search --sync --onlyvisible --name Hearthline >/dev/null"), 0);
  EXPECT_THAT(Refusal(), testing::HasSubstr(folder.path()));

  // This sends SIGTERM, which by default would kill the process and count as a crash; a normal
  // exit with 0 shows that the program handles it.
  game.terminate();
  ASSERT_TRUE(game.waitForFinished(kPatience));
  EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(game.exitCode(), 0);
}

}  // namespace
