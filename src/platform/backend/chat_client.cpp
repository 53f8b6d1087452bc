/*
 * Connects the chat calls and pushed events to a `ChatHandler`. Events and replies are not handed
 * over as they arrive: each becomes a piece of work in `waiting_`, and `Pump` runs these in order,
 * so the handler is called only from there. Events are parsed on arrival, replies when their work
 * runs. `Pump` also repeats the connect call as a keep-alive.
 */
#include "platform/backend/chat_client.h"

#include <charconv>

#include "platform/backend/client.h"
#include "platform/engine/app.h"

namespace backend {
namespace {

// Returns 0 when the code is not wholly a number that fits: "10" gives 10, while "10x" and an
// empty code give 0. `Fail` takes 0 to mean that the refusal is not one of the chat's own.
int ChatErrorKind(const Reply& reply) {
  int kind = 0;
  const std::string& code = reply.errorCode;
  const auto [end, error] = std::from_chars(code.data(), code.data() + code.size(), kind);
  return error == std::errc() && end == code.data() + code.size() ? kind : 0;
}

}  // namespace

ChatMessage ReadChatMessage(const json::Value& body) {
  const std::int64_t index = body["index"].AsLong();
  // Must precede the cast below, which would turn -1 into 18446744073709551615.
  if (index < 0) throw json::Error("a chat line's index is negative");
  return {.type = body["type"].AsInt(),
          .group = body.Get("group", "").AsText(),
          .sender = body["sender"].AsText(),
          .text = body["text"].AsText(),
          .index = static_cast<std::uint64_t>(index),
          .tag = body["tag"].AsText()};
}

ChatChannel ReadChatChannel(const json::Value& body) {
  // The messages are optional, because the reply to leaving a channel has none.
  ChatChannel channel{body["group"].AsText(), body["name"].AsText(), body["number"].AsInt(), {}};
  if (const json::Value* messages = body.Find("messages")) {
    // A line of the history that does not read is left out; the channel is joined all the same.
    for (const json::Value& message : messages->items()) {
      try {
        channel.messages.push_back(ReadChatMessage(message));
      } catch (const json::Error&) {
      }
    }
  }
  return channel;
}

ChatClient::ChatClient(Client& client, ChatHandler& handler, CallbackOwner owner, std::string avatar)
    : client_(client), handler_(handler), owner_(owner), avatar_(std::move(avatar)) {
  // The parsed channel is captured by value, as `body` is only a reference and the work runs
  // later. The two listeners below do the same.
  client_.Listen(chat::kJoinedEvent, owner_, [this](const json::Value& body) {
    Later([this, channel = ReadChatChannel(body)] { handler_.OnJoinChannel(channel); });
  });
  client_.Listen(chat::kMessageEvent, owner_, [this](const json::Value& body) {
    Later([this, message = ReadChatMessage(body)] { handler_.OnChatMessage(message); });
  });
  client_.Listen(chat::kWhisperEvent, owner_, [this](const json::Value& body) {
    Later([this, whisper = ReadChatMessage(body)] { handler_.OnWhisperMessage(whisper); });
  });
  // Comes after the listeners, so that the join which the service pushes on connecting finds one.
  Connect();
}

// Also the keep-alive, so it restarts the count. A failure is not reported to the handler: the
// block list stays as it was, and the next attempt follows after another `kKeepAliveSeconds`.
void ChatClient::Connect() {
  sinceKeepAlive_ = 0;
  Call(ConnectChat(), [this](const Reply& reply) {
    if (reply.IsSuccess()) TakeBlockList(reply);
  });
}

void ChatClient::Later(std::function<void()> work) { waiting_.push_back(std::move(work)); }

void ChatClient::Call(Request request, std::function<void(const Reply&)> onReply) {
  client_.Send(std::move(request), owner_, [this, onReply = std::move(onReply)](const Reply& reply) {
    // Copies both the callback and the reply, which is only a reference here.
    Later([onReply, reply] { onReply(reply); });
  });
}

void ChatClient::Fail(const Reply& reply, const std::string& parameter) {
  const int kind = ChatErrorKind(reply);
  // A chat refusal keeps the service's message as it is. For any other failure the status code is
  // put in front, since a kind of 0 tells the handler nothing about the cause.
  handler_.OnError({kind, kind != 0 ? reply.message : reply.StatusCode() + " " + reply.message}, parameter);
}

void ChatClient::TakeBlockList(const Reply& reply) {
  // A reply without the member leaves the known list unchanged.
  if (const json::Value* blocked = reply.body.Find("blocked")) blocked_ = blocked->AsTexts();
}

void ChatClient::JoinOpenChannel(const std::string& group, const std::string& name) {
  // The name is captured by value so that a failure arriving later can still say which channel it
  // concerns.
  Call(JoinChatChannel(group, name), [this, name](const Reply& reply) {
    if (!reply.IsSuccess()) return Fail(reply, name);
    handler_.OnJoinChannel(ReadChatChannel(reply.body));
  });
}

void ChatClient::LeaveOpenChannel(const std::string& group, const std::string& name, int number) {
  Call(LeaveChatChannel(group, name, number), [this, name](const Reply& reply) {
    if (!reply.IsSuccess()) return Fail(reply, name);
    handler_.OnLeaveChannel(ReadChatChannel(reply.body));
  });
}

void ChatClient::JoinGuildChannel() {
  Call(JoinGuildChatChannel(), [this](const Reply& reply) {
    if (!reply.IsSuccess()) return Fail(reply, chat::kGuildGroup);
    // Without a guild there is nothing to join.
    if (reply.status != status::kNoContent) handler_.OnJoinChannel(ReadChatChannel(reply.body));
  });
}

void ChatClient::LeaveGuildChannel(const std::string& name, int number) {
  // Being the same call, a failure here reports the channel's name, while one from
  // `JoinGuildChannel` reports the guild group.
  LeaveOpenChannel(chat::kGuildGroup, name, number);
}

void ChatClient::SendChatMessage(const std::string& group, const std::string& name, int number,
                                 const std::string& text) {
  // Success is silent: the line itself comes back as a `kMessageEvent`, which also reaches the
  // sender.
  Call(backend::SendChat(group, name, number, text), [this, name](const Reply& reply) {
    if (!reply.IsSuccess()) Fail(reply, name);
  });
}

void ChatClient::SendWhisper(const std::string& nickname, const std::string& text) {
  // The qualifier is needed, since inside the class the bare name finds this method and not the
  // request builder.
  Call(backend::SendWhisper(nickname, text), [this, nickname](const Reply& reply) {
    if (!reply.IsSuccess()) Fail(reply, nickname);
  });
}

void ChatClient::Block(const std::string& nickname, bool block) {
  Call(BlockChatUser(nickname, block), [this, nickname, block](const Reply& reply) {
    if (!reply.IsSuccess()) return Fail(reply, nickname);
    // Updated before the handler is told, so the list is already current during `OnSuccess`.
    TakeBlockList(reply);
    handler_.OnSuccess(block ? ChatSuccess::Block : ChatSuccess::Unblock, nickname);
  });
}

void ChatClient::Report(std::uint64_t index, const std::string& tag, const std::string& reason,
                        const std::string& details) {
  Call(ReportChat(index, tag, reason, details), [this, tag](const Reply& reply) {
    if (!reply.IsSuccess()) return Fail(reply, tag);
    handler_.OnSuccess(ChatSuccess::Report, tag);
  });
}

void ChatClient::Pump() {
  // Counts calls, not measured time: the interval is right only if this runs once per engine step.
  sinceKeepAlive_ += engine::kStep;
  if (sinceKeepAlive_ >= kKeepAliveSeconds) Connect();
  // What a handler causes waits for the next pump.
  for (std::size_t count = waiting_.size(); count > 0 && !waiting_.empty(); --count) {
    // Taken off the queue before it runs, so the work can change `waiting_` without destroying
    // itself.
    const std::function<void()> work = std::move(waiting_.front());
    waiting_.pop_front();
    engine::Guard(work);
  }
}

}  // namespace backend
