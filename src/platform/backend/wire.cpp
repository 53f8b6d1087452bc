/*
 * Turns request and service frames into JSON text and back. The encoders write the members in a
 * fixed order, which lets the peeking functions find a request's id and call by position, without
 * parsing. The decoders parse the whole text, look members up by name, and give an empty result
 * for any JSON error.
 */
#include "platform/backend/wire.h"

#include <fmt/core.h>

#include "platform/backend/crypto.h"

namespace backend {
namespace {

// These two must match, byte for byte, what the request encoder writes before the id and between
// the id and the call. A change to one side alone makes peeking come back empty.
constexpr std::string_view kRequestStart = R"({"id":")";
constexpr std::string_view kCallStart = R"(","call":")";
// No call's name is longer, nor holds a character that JSON escapes.
constexpr std::size_t kMaxCallLength = 64;

std::string Quoted(std::string_view text) { return json::Value(text).Dump(); }

// Moves the member out, since arguments and bodies can be large.
json::Value TakeObject(json::Value& frame, std::string_view name) {
  // Throws the error that the decoders catch, so a member of another type makes the whole frame
  // malformed.
  if (!frame[name].IsObject()) throw json::Error("not an object");
  return std::move(*frame.Find(name));
}

}  // namespace

std::string Encode(const RequestFrame& frame) {
  return fmt::format(R"({{"id":{},"call":{},"token":{},"clientDate":{},"args":{}}})", Quoted(frame.id),
                     Quoted(frame.request.call), Quoted(frame.accessToken), Quoted(frame.clientDate),
                     frame.request.args.Dump());
}

std::string Encode(const ServiceFrame& frame) {
  const Reply& reply = frame.reply;
  // The event name decides the form: a pushed event is written without id, status or message, even
  // if the frame has them set.
  if (!frame.event.empty())
    return fmt::format(R"({{"event":{},"body":{}}})", Quoted(frame.event), reply.body.Dump());
  return fmt::format(R"({{"id":{},"status":{},"errorCode":{},"message":{},"body":{}}})", Quoted(frame.id),
                     reply.status, Quoted(reply.errorCode), Quoted(reply.message), reply.body.Dump());
}

std::optional<RequestFrame> DecodeRequest(std::string_view text) {
  try {
    json::Value frame = json::Parse(text);
    RequestFrame decoded;
    decoded.id = frame["id"].AsText();
    // The same test as in peeking, so an id that is accepted here is in the form that peeking
    // looks for.
    if (!IsHex(decoded.id, kRequestIdLength)) return std::nullopt;
    decoded.request.call = frame["call"].AsText();
    decoded.request.args = TakeObject(frame, "args");
    decoded.accessToken = frame.Get("token", "").AsText();
    decoded.clientDate = frame.Get("clientDate", "").AsText();
    return decoded;
  } catch (const json::Error&) {
    return std::nullopt;
  }
}

std::optional<ServiceFrame> DecodeServiceFrame(std::string_view text) {
  try {
    json::Value frame = json::Parse(text);
    ServiceFrame decoded;
    decoded.reply.body = TakeObject(frame, "body");
    decoded.event = frame.Get("event", "").AsText();
    // An event is complete at this point, since its frame has none of the members read below.
    if (!decoded.event.empty()) return decoded;
    decoded.id = frame["id"].AsText();
    decoded.reply.status = frame["status"].AsInt();
    decoded.reply.errorCode = frame["errorCode"].AsText();
    decoded.reply.message = frame["message"].AsText();
    return decoded;
  } catch (const json::Error&) {
    return std::nullopt;
  }
}

std::string PeekRequestId(std::string_view text) {
  if (!text.starts_with(kRequestStart)) return "";
  // The prefix check above keeps the start in range; a text that ends early gives a shorter piece,
  // which the hex check then judges.
  const std::string_view id = text.substr(kRequestStart.size(), kRequestIdLength);
  return IsHex(id, kRequestIdLength) ? std::string(id) : "";
}

// The name starts at 7 + 32 + 10 = 49 in a frame of the expected form. The result points into the
// given text, so it must not outlive it.
std::string_view PeekCall(std::string_view text) {
  if (PeekRequestId(text).empty()) return {};
  text.remove_prefix(kRequestStart.size() + kRequestIdLength);
  if (!text.starts_with(kCallStart)) return {};
  text.remove_prefix(kCallStart.size());
  // Searches 65 characters: 64 for the longest name and one for its closing quote. A backslash
  // found first means an escape, and the frame is refused.
  const std::size_t end = text.substr(0, kMaxCallLength + 1).find_first_of("\"\\");
  if (end == std::string_view::npos || text[end] != '"') return {};
  return text.substr(0, end);
}

}  // namespace backend
