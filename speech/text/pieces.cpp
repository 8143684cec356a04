#include "speech/text/pieces.h"

#include "speech/basics/driver_client.h"

namespace speech {
namespace {

constexpr std::size_t kUsualLength = 200;
constexpr std::size_t kMaxLength = DriverClient::kMaxPieceLength;
constexpr std::size_t kRoomInNewPiece = kMaxLength - 1;

}  // namespace

void Pieces::Append(std::string_view text) {
  if (Length() > 1 && Length() + text.size() > kMaxLength) Close();
  // Only a huge number is this long. It is cut behind a group's label or a spoken zero.
  while (text.size() > kRoomInNewPiece) {
    const std::size_t joint = text.find_last_of("; ", kRoomInNewPiece - 1);
    const std::size_t length = joint == text.npos ? kRoomInNewPiece : joint + 1;
    pieces_.back() += text.substr(0, length);
    text.remove_prefix(length);
    Close();
  }
  pieces_.back() += text;
}

void Pieces::AllowBreak() {
  if (Length() > kUsualLength) Close();
}

}  // namespace speech
