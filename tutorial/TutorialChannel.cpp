/*
 * Formats and parses the text messages of the tutorial channel: "show" with a topic number,
 * "owner" with a name, and "close". Parse accepts only these exact forms and fills a Request;
 * anything else returns false and leaves the request untouched.
 */
#include "tutorial/TutorialChannel.h"

#include <algorithm>
#include <climits>

namespace {

constexpr char kShow[] = "show ";
constexpr char kOwner[] = "owner ";
constexpr char kClose[] = "close";
constexpr size_t kMaxOwner = 64;

} // namespace

std::string CTutorialChannel::FormatShow(int topic)
{
    return kShow + std::to_string(topic);
}

std::string CTutorialChannel::FormatOwner(const std::string& owner)
{
    return kOwner + owner;
}

std::string CTutorialChannel::FormatClose()
{
    return kClose;
}

bool CTutorialChannel::Parse(const std::string& message, Request& request)
{
    // Exact match only, so "close " with a trailing space is rejected.
    if (message == kClose) {
        request = {Request::Kind::Close, 0, std::string()};
        return true;
    }
    int topic = 0;
    // sizeof kShow - 1 is the prefix length without its NUL, 5.
    if (message.starts_with(kShow) && ParseTopic(message.substr(sizeof kShow - 1), topic)) {
        request = {Request::Kind::Show, topic, std::string()};
        return true;
    }
    // A message without the prefix gives an empty owner, which IsOwner rejects.
    const std::string owner = message.starts_with(kOwner) ? message.substr(sizeof kOwner - 1) : std::string();
    if (IsOwner(owner)) {
        request = {Request::Kind::Owner, 0, owner};
        return true;
    }
    return false;
}

bool CTutorialChannel::ParseTopic(const std::string& text, int& topic)
{
    // Ten digits at most keeps the long long from overflowing; "2147483648" passes this check but
    // fails INT_MAX below, and no sign is accepted.
    if (text.empty() || text.size() > 10) {
        return false;
    }
    long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
        value = value * 10 + (c - '0');
    }
    if (value > INT_MAX) {
        return false;
    }
    topic = static_cast<int>(value);
    return true;
}

bool CTutorialChannel::IsOwner(const std::string& text)
{
    // Allows 1 to 64 printable ASCII characters and no space, so an owner name is a single word.
    return !text.empty() && text.size() <= kMaxOwner &&
           std::all_of(text.begin(), text.end(), [](char c) { return c > ' ' && c < 0x7F; });
}
