/*
 * Serves a terminal from a single poll loop. Show and Stop leave a frame or a flag and raise a
 * wakeup, and the loop does the rest. Each pass renders if the last output has gone out, waits,
 * then handles input, writes a small piece and looks for a resize. When the terminal is lost, the
 * handler is asked to close and Run waits for Stop.
 */
#include "platform/host/terminal/terminal_front_end.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>

#include "platform/host/mailbox.h"
#include "platform/host/terminal/frame_renderer.h"
#include "platform/host/terminal/input_decoder.h"
#include "platform/host/terminal/raw_terminal.h"
#include "platform/host/wakeup.h"

namespace platform {
namespace {

using SteadyClock = std::chrono::steady_clock;

// A terminal that says it is writable has room for this much. Writing more could block, and keys
// must be read however slowly the terminal draws.
constexpr std::size_t kWritableBytes = 256;

bool Failed(ssize_t count) {
  // A read of 0 is the end of input; EINTR and EAGAIN only mean trying again.
  return count == 0 || (count < 0 && errno != EINTR && errno != EAGAIN);
}

class TerminalFrontEnd final : public FrontEnd {
 public:
  void Run(const InputHandler& on_input) override {
    while (!stopped_ && !hung_up_) Serve(on_input);
    if (hung_up_) on_input(CloseRequest{});
    // Returns at once if Stop has already been called.
    stopped_.wait(false);
  }

  void Show(const Frame& frame) override {
    if (mailbox_.Put(frame)) news_.Raise();
  }

  void Stop() override {
    // The flag comes first, so that a loop woken by the news finds it set. The notification is for
    // the wait at the end of Run.
    stopped_ = true;
    stopped_.notify_one();
    news_.Raise();
  }

 private:
  void Serve(const InputHandler& on_input) {
    // The renderer counts its output as shown, so the next is made only when nothing of the last
    // is left to write.
    if (output_.empty()) RenderLatest();
    // poll skips a descriptor of -1. Watching for room with nothing to write would make the loop
    // spin.
    pollfd watched[] = {{STDIN_FILENO, POLLIN},
                        {output_.empty() ? -1 : STDOUT_FILENO, POLLOUT},
                        {resized_.Descriptor(), POLLIN},
                        {news_.Descriptor(), POLLIN}};
    if (poll(watched, std::size(watched), PollTimeout()) < 0) return;
    const auto& [input, output, resized, news] = watched;

    // Any event counts, since a hang-up is noticed by the read that fails.
    if (input.revents) {
      ReadInput(on_input);
    } else if (decoder_.Patience() && PollTimeout() == 0) {
      // Another descriptor may have ended the poll early, hence the second look at the time left.
      HandOn(decoder_.GiveUp(), on_input);
    }
    if (output.revents) WriteOutput();
    if (resized.revents) {
      // Lowered before the size is read, so that a resize in between raises it again. The new
      // renderer remembers no frame and draws in full.
      resized_.Lower();
      renderer_ = FrameRenderer(terminal_.Size());
    }
    if (news.revents) news_.Lower();
  }

  void RenderLatest() {
    frame_ = mailbox_.Take().value_or(frame_);
    output_ = renderer_.Render(frame_);
  }

  // In milliseconds; -1 is for ever.
  int PollTimeout() const {
    const auto patience = decoder_.Patience();
    if (!patience) return -1;
    const auto left = last_input_ + *patience - SteadyClock::now();
    // Rounded up, so that 0 means the time is over: with 0.4 ms left this gives 1.
    return std::max<int>(0, std::chrono::ceil<std::chrono::milliseconds>(left).count());
  }

  void ReadInput(const InputHandler& on_input) {
    char bytes[4096];
    const ssize_t count = read(STDIN_FILENO, bytes, sizeof bytes);
    if (Failed(count)) hung_up_ = true;
    if (count <= 0) return;
    last_input_ = SteadyClock::now();
    HandOn(decoder_.Feed({bytes, static_cast<std::size_t>(count)}), on_input);
  }

  void HandOn(std::vector<InputEvent> events, const InputHandler& on_input) const {
    for (InputEvent& event : events) {
      if (auto* move = std::get_if<MouseMoved>(&event)) move->to = renderer_.CellAt(move->to);
      on_input(event);
    }
  }

  void WriteOutput() {
    const ssize_t count =
        write(STDOUT_FILENO, output_.data(), std::min(output_.size(), kWritableBytes));
    if (Failed(count)) hung_up_ = true;
    if (count > 0) output_.erase(0, count);
  }

  Wakeup news_;
  Wakeup resized_;
  Mailbox<Frame> mailbox_;
  std::atomic<bool> stopped_ = false;

  // The order of these members matters: the terminal's signal handler uses resized_, which must
  // outlive it, and the renderer asks the terminal for its size.
  RawTerminal terminal_{resized_};
  bool hung_up_ = false;
  InputDecoder decoder_;
  SteadyClock::time_point last_input_;
  Frame frame_;
  FrameRenderer renderer_{terminal_.Size()};
  std::string output_;
};

}  // namespace

std::unique_ptr<FrontEnd> OpenTerminalFrontEnd() {
  return RawTerminal::Available() ? std::make_unique<TerminalFrontEnd>() : nullptr;
}

}  // namespace platform
