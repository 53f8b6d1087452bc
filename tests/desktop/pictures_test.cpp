/*
 * Checks how markup becomes styled text and how pictures are drawn from their names, including
 * that the icons named in the sources and the content can be drawn.
 */
#include "desktop/pictures/pictures.h"

#include <gmock/gmock.h>

#include <QDirIterator>
#include <QRegularExpression>

#include "desktop/bridge/markup.h"
#include "platform/content/content.h"

namespace desktop {
namespace {

TEST(Markup, OnlyTheGamesOwnTagsSurvive) {
  // The alpha moves from the end to the front, the order in which Qt reads it: #11223380 becomes
  // #80112233. A colour that cannot be read gives a fixed one, so its text never reaches the
  // attribute. Tags left open stay open.
  const std::pair<const char*, const char*> cases[] = {
      {"<color=#ff0000>a</color>", "<font color=\"#ff0000\">a</font>"},
      {"<color=#11223380>a", "<font color=\"#80112233\">a"},
      {"<size=45>a</size>\nb", "<font size=\"5\">a</font><br>b"},
      {"<img src=\"http://x/y\"> & <a href=x>",
       "&lt;img src=&quot;http://x/y&quot;&gt; &amp; &lt;a href=x&gt;"},
      {"<color=red\"><img>", "<font color=\"#ff7a70\">&lt;img&gt;"},
  };
  for (const auto& [markup, styled] : cases) EXPECT_EQ(StyledFromMarkup(markup, 30).toStdString(), styled);
  EXPECT_EQ(StyledFromPlain("<b>a</b>").toStdString(), "&lt;b&gt;a&lt;/b&gt;");
}

TEST(Pictures, UnknownNamesGiveNoPicture) {
  Pictures pictures;
  for (const char* name :
       {"", "icon/broadsword", "icon/broadsword/plaid", "icon/nothing/gold", "grade/9", "skin/../x"}) {
    EXPECT_TRUE(pictures.Draw(name).isNull()) << name;
  }
}

TEST(Pictures, AreTintedAndSwept) {
  Pictures pictures;
  QSize size;
  const QImage quarter = pictures.requestImage("skin/knob/white?00ff00,25", &size, {64, 64});
  // The middle of the picture is at 32, so (20, 20) lies in the upper left quarter, which a sweep
  // of 25 leaves visible. The points to the right of it and below it must be clear.
  EXPECT_EQ(quarter.pixelColor(20, 20).red(), 0);
  EXPECT_GT(quarter.pixelColor(20, 20).green(), 200);
  EXPECT_EQ(quarter.pixelColor(44, 20).alpha(), 0);
  EXPECT_EQ(quarter.pixelColor(20, 44).alpha(), 0);
}

TEST(PicturesSlow, EveryIconThatCodeOrContentNamesExists) {
  const QString built = QString::fromStdString(content::ProgramFolder());
  const QString sources = QDir(built + "/qml").canonicalPath() + "/../..";
  // The cells of a sheet leave out the kind.
  const QRegularExpression iconName(R"((?<=\bicon/)[a-z0-9-]+/[a-z]+|(?<=,)[a-z][a-z0-9-]+/[a-z]+(?=,))");
  QSet<QString> names;
  for (const QString& folder : {sources, built + "/content/sheets", built + "/content/settings"}) {
    for (QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
      QFile file(files.next());
      ASSERT_TRUE(file.open(QFile::ReadOnly));
      // The pattern only looks behind at "icon/" or a comma without capturing it, so the kind is
      // put in front for both forms. Commas are not used up either, so neighbouring cells can
      // share one.
      for (const auto& match : iconName.globalMatch(QString(file.readAll())))
        names.insert("icon/" + match.captured());
    }
  }
  // Without this the test would pass with nothing checked if the folders were not found.
  EXPECT_GT(names.size(), 100);
  Pictures pictures;
  for (const QString& name : names) EXPECT_FALSE(pictures.Draw(name, {8, 8}).isNull()) << name.toStdString();
}

}  // namespace
}  // namespace desktop
