/*
 * Chains three requests, for the chart, the group list and the account's own group, and then
 * either ends the login with the group the account has or lets the player choose one and joins it.
 * ReadGroups fills DataManager's groupList and groupIdsInChartOrder_, from which the own group is
 * looked up and the rows of the choice are built, so it has to run before both. A failed answer
 * ends the chain with a status text. Both ways out store groupData before they call AllComplete.
 */
#include "game/save/debug.h"
#include "game/shell/hub.h"
#include "game/shell/loading/loading_manager.h"
#include "game/shell/login/login_screen.h"
#include "game/shell/server/log_manager.h"
#include "platform/backend/client.h"
#include "platform/text/text.h"

// The last step of the road: the account must belong to a server group.
namespace game {
namespace {

constexpr const char* kGroupChart = "151521";
constexpr const char* kGroupsFailed = "서버 목록을 불러오는 중 문제가 발생했습니다";
constexpr const char* kJoinFailed = "서버 설정 중 문제가 발생했습니다 : ";

backend::Client& Backend() { return backend::Client::instance(); }

}  // namespace

GroupListItem::GroupListItem(ui::Widget& parent, std::string name, GroupData group)
    : Button(parent, std::move(name), [this] { Select(); }), data(std::move(group)) {
  Init();
}

void GroupListItem::Init() {
  t_GroupName.text = data.serverName;
  RecommendMark.SetActive(data.isRecommended);
}

void GroupListItem::Select() { LoginManager::instance().GroupSelect(*this); }

void LoginManager::GroupCheck() {
  SetStatus("Additional_17");
  Backend().Enqueue(backend::GetChart(kGroupChart), this, [this](const backend::Reply& chart) {
    if (!GroupsAnswered(chart)) return;
    // The chart is captured by value, since this callback may run after the outer one has returned
    // and its reference parameter is gone.
    Backend().Send(backend::GetGroupList(), this, [this, chart](const backend::Reply& groups) {
      if (!GroupsAnswered(groups)) return;
      ReadGroups(chart, groups);
      Backend().Send(backend::GetOwnGroup(), this, [this](const backend::Reply& own) { OnOwnGroup(own); });
    });
  });
}

bool LoginManager::GroupsAnswered(const backend::Reply& reply) {
  if (reply.IsSuccess()) return true;
  SetStatus(kGroupsFailed);
  SendErrorLog(reply);
  return false;
}

void LoginManager::SendErrorLog(const backend::Reply& reply) {
  LogManager::InsertLog("로그인 에러", {{"에러 코드 : ", reply.status}, {"에러 내용 : ", reply.message}});
}

void LoginManager::ReadGroups(const backend::Reply& chart, const backend::Reply& groups) {
  std::map<std::string, std::string> idOfName;
  for (const json::Value& group : groups.body["groups"].items()) {
    idOfName[group["groupName"].AsText()] = group["groupId"].AsText();
  }
  // A chart row that carries this name then finds no id and is left out.
  idOfName.erase("없음");

  auto& groupList = DataManager::instance().groupList;
  // Both are emptied and filled together: GropupChoiceOpen looks each id up with at(), which
  // throws when an id has no entry.
  groupList.clear();
  groupIdsInChartOrder_.clear();
  for (const json::Value& row : chart.body["rows"].items()) {
    // A column that the row lacks reads as empty text. Without ServerType a group therefore counts
    // as a test group, since anything but the live mark does.
    const auto cell = [&row](std::string_view column) -> std::string { return row.Get(column, "").AsText(); };
    const auto listed = idOfName.find(cell("GroupName"));
    // A row is taken only when the server knows its group. If the chart names a group twice, the
    // first row wins and the id is listed once.
    if (listed == idOfName.end() || groupList.contains(listed->second)) continue;
    groupList[listed->second] = {.serverName = cell("ServerName"),
                                 .groupName = listed->first,
                                 .groupUUID = listed->second,
                                 .chatChannelName = cell("ChatChannelName"),
                                 .isRecommended = cell("RecommendedServer") == "O",
                                 .isTEST = cell("ServerType") != "라이브"};
    groupIdsInChartOrder_.push_back(listed->second);
  }
}

void LoginManager::OnOwnGroup(const backend::Reply& reply) {
  // This must come before GroupsAnswered, which would report the status as an error: here it means
  // that the account has yet to choose a group.
  if (reply.status == backend::status::kNotFound) return GropupChoiceOpen();
  if (!GroupsAnswered(reply)) return;
  DataManager& data = DataManager::instance();
  const auto own = data.groupList.find(reply.body["groupId"].AsText());
  // An own group that the chart does not name has no entry, and the login stops here instead of
  // going on without its data.
  if (own == data.groupList.end()) return SetStatus(kGroupsFailed);
  data.groupData = own->second;
  AllComplete();
}

void LoginManager::GropupChoiceOpen() {
  ui::List<GroupListItem>& rows = screen_->groupContent;
  rows.Clear();
  const bool seesTestGroups = text::Contains(Backend().nickname(), "GM");
  for (const std::string& id : groupIdsInChartOrder_) {
    const GroupData& group = DataManager::instance().groupList.at(id);
    if (group.isTEST && !seesTestGroups) continue;
    rows.Add(group);
    // Each new row goes to the front, so chart rows A, B, C are shown as C, B, A and C is the one
    // selected below.
    rows.Move(rows.size() - 1, 0);
  }
  if (rows.empty()) return SetStatus(kGroupsFailed);
  screen_->t_Login.text = "";  // the list has come; the window says what to do with it
  // Selected before the next line, because GroupSelectCheckOK joins whatever currentGruop points
  // to.
  GroupSelect(rows[0]);
  rows.size() == 1 ? GroupSelectCheckOK() : screen_->groupChoice.Open();
}

void LoginManager::GroupSelect(GroupListItem& row) {
  // Hiding comes before showing, so that a second tap on the chosen row leaves its frame visible.
  if (currentGruop) currentGruop->selectFrame.Hide();
  currentGruop = row;
  row.selectFrame.Show();
}

void LoginManager::GroupSelectOK() {
  screen_->t_ChosenGroup.text = Localize("Login_GroupQuestion", currentGruop->data.serverName);
  screen_->groupChoiceCheck.Open();
}

void LoginManager::GroupSelectCheckCancel() { screen_->groupChoiceCheck.Close(); }

void LoginManager::GroupSelectCheckOK() {
  // A copy, because the selection may have changed or the row may be gone when the reply comes.
  const GroupData group = currentGruop->data;
  LoadingManager::instance().Loading_On();
  Backend().Enqueue(backend::JoinGroup(group.groupUUID, group.groupName), this,
                    [this, group](const backend::Reply& reply) {
                      Debug::Log(reply.ToString());
                      screen_->groupChoiceCheck.Close();
                      LoadingManager::instance().Loading_Off();
                      if (!reply.IsSuccess()) {
                        Toast(Localize(kJoinFailed) + reply.message);
                        screen_->t_Login.text = reply.message;
                        // A lone group was joined without showing the list, which opens now.
                        if (!screen_->groupChoice.on) screen_->groupChoice.Open();
                        return;
                      }
                      // Stored only after the server has accepted the join, so a refused one
                      // leaves the former groupData in place.
                      DataManager::instance().groupData = group;
                      screen_->groupChoice.Close();
                      Toast("서버 선택 완료");
                      AllComplete();
                    });
}

}  // namespace game
