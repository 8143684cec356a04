/*
 * Slides the text along by the time that has really passed, one frame after another, and handles
 * waiting keys between frames. The position holds whole columns and slide_ the part of a column
 * beyond them. Other moves end in Arrive, which restarts the column and pauses at the ends of a
 * line. The review ends with Esc, when the last line has run out, or when a next line is asked for
 * there.
 */
#include "magnifier/modes/review.h"

namespace magnifier {
namespace {

using platform::Duration;
using platform::Ticks;

constexpr Duration kFramePeriod{17};

class Review {
 public:
  Review(ReviewKind kind, int factor, Settings& settings, Dialogue& dialogue)
      : position_(kind, factor), settings_(settings), dialogue_(dialogue) {}

  void Run();

 private:
  void Slide();
  void HandleKey(Scan key);
  void ChangeSpeed(int step);
  void StartNextLine();
  // After a move other than the sliding; at either end of a line the reader gets a pause.
  void Arrive();

  ReadingPosition position_;
  Settings& settings_;
  Dialogue& dialogue_;
  double slide_ = 0;
  bool ended_ = false;
};

void Review::Run() {
  while (!ended_ && !(position_.OnLastLine() && position_.AtLineEnd())) {
    Slide();
    while (!ended_ && dialogue_.KeyWaiting()) HandleKey(dialogue_.WaitKey());
  }
}

void Review::Slide() {
  dialogue_.Show(position_.Band(slide_));
  // The fastest speed takes one tick for a column, and each speed below it one tick more.
  const Ticks time_for_a_column(kFastestReview + 1 - settings_.ReviewSpeed);
  // Wait ends early for a key, so the time it returns is added, not the frame period.
  slide_ += std::chrono::duration<double>(dialogue_.Wait(kFramePeriod)) / time_for_a_column;
  if (slide_ < 1) return;

  // Keeps the fraction, so that the pace stays even: 1.25 becomes 0.25 of the next column.
  slide_ -= static_cast<int>(slide_);
  if (!position_.Move(*MotionOf(Scan::kRight))) StartNextLine();
}

void Review::HandleKey(Scan key) {
  switch (key) {
    case Scan::kEsc: ended_ = true; return;
    case Scan::kEnter: return StartNextLine();
    // Holds the text until another key comes. That key is used up, so even Esc only resumes the
    // sliding.
    case Scan::kSpace: dialogue_.WaitKey(); return;
    case Scan::kPadPlus: return ChangeSpeed(1);
    case Scan::kPadMinus: return ChangeSpeed(-1);
    default:
      if (const auto motion = MotionOf(key); motion && position_.Move(*motion)) Arrive();
  }
}

void Review::ChangeSpeed(int step) {
  const int speed = settings_.ReviewSpeed + step;
  if (speed < kSlowestReview || speed > kFastestReview) return;
  settings_.ReviewSpeed = speed;
  // The pause shrinks as the speed grows: 30 ticks at speed 1, 6 at speed 7.
  settings_.ReviewDelay = Ticks(34 - 4 * speed);
}

void Review::StartNextLine() {
  // On the last line there is no next one, so asking for it ends the review.
  ended_ = position_.OnLastLine();
  if (ended_) return;
  position_.StartNextLine();
  Arrive();
}

void Review::Arrive() {
  slide_ = 0;
  dialogue_.Show(position_.Band(slide_));
  if (position_.AtLineStart() || position_.AtLineEnd()) {
    dialogue_.Wait(std::chrono::round<Duration>(settings_.ReviewDelay));
  }
}

}  // namespace

// Speed changes are made in the caller's settings and so outlast the review.
void RunReview(ReviewKind kind, int factor, Settings& settings, Dialogue& dialogue) {
  Review(kind, factor, settings, dialogue).Run();
}

}  // namespace magnifier
