/*
 * Rewrites text into the small set of tags that Qt's styled text knows. `StyledFromMarkup` cuts
 * the text at the tags it recognises, translates those, and passes the pieces between them through
 * `StyledFromPlain`. An unknown tag is part of such a piece and so is shown as text.
 */
#include "desktop/bridge/markup.h"

#include <QHash>
#include <QRegularExpression>

namespace desktop {
namespace {

// The factors of <font size="1"> to <font size="7">.
constexpr std::array kSizeSteps{0.7, 0.8, 1.0, 1.2, 1.5, 2.0, 2.4};

QString OpenColour(const QString& value) {
  // The plain names would be hard to read on dark panels.
  static const QHash<QString, QString> kNamed{
      {"red", "#ff7a70"},    {"green", "#8be878"},  {"lime", "#8be878"},   {"blue", "#7cc8ff"},
      {"yellow", "#ffe27a"}, {"orange", "#ffae62"}, {"purple", "#cf9bff"}, {"grey", "#a9afcb"}};
  constexpr int kLengthWithAlpha = 9;
  const bool hasAlpha = value.startsWith('#') && value.size() == kLengthWithAlpha;
  // The alpha moves from the end to the front, where Qt expects it: #11223344 becomes #44112233.
  // An unknown name passes unchanged.
  const QString colour =
      hasAlpha ? '#' + value.right(2) + value.mid(1, 6) : kNamed.value(value.toLower(), value);
  return QString("<font color=\"%1\">").arg(colour);
}

QString OpenSize(const QString& value, int baseSize) {
  // With a base size of 20, both "150%" and "30" give 1.5, the fifth step, hence size 5. A value
  // that is not a number counts as 0 and gets the smallest step.
  const double factor = value.endsWith('%') ? value.chopped(1).toDouble() / 100 : value.toDouble() / baseSize;
  const auto nearest =
      std::ranges::min_element(kSizeSteps, {}, [&](double step) { return std::abs(step - factor); });
  return QString("<font size=\"%1\">").arg(nearest - kSizeSteps.begin() + 1);
}

}  // namespace

QString StyledFromPlain(const QString& text) {
  // Korean reads badly when a line breaks inside a word, so its syllables are tied with word joiners.
  static const QRegularExpression kWithinWord("(?<=[가-힣0-9%])(?=[가-힣])");
  // Escaping comes first, or it would also escape the tags and entities added after it.
  return text.toHtmlEscaped().replace(kWithinWord, "\u2060").replace('\n', "<br>").replace("  ", " &nbsp;");
}

QString StyledFromMarkup(const QString& text, int baseSize) {
  // Group 1 is an opening tag's name, group 2 its value and group 3 a closing tag's name. Bold and
  // italic tags fill none and are copied as they are.
  static const QRegularExpression kTag(R"re(<(color|size)="?([#\w.%]+)"?>|</(color|size)>|</?[bi]>)re");
  QString styled;
  qsizetype done = 0;
  for (const QRegularExpressionMatch& tag : kTag.globalMatch(text)) {
    styled += StyledFromPlain(text.mid(done, tag.capturedStart() - done));
    done = tag.capturedEnd();
    if (tag.captured(1) == "color") {
      styled += OpenColour(tag.captured(2));
    } else if (tag.captured(1) == "size") {
      styled += OpenSize(tag.captured(2), baseSize);
    } else {
      styled += tag.hasCaptured(3) ? "</font>" : tag.captured();
    }
  }
  return styled + StyledFromPlain(text.mid(done));
}

}  // namespace desktop
