#include "platform/host/audio/sound_device.h"

#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace platform {
namespace {

// 11.6 ms: the longest that a key has to wait before it can be heard, or can cut the voice.
constexpr int kBufferSamples = 256;

// Feeding this driver silence takes some per cent of a core, and it can be left hungry: the
// stream stays open and goes on as soon as there is sound again.
constexpr std::string_view kRestingDriver = "pulseaudio";
constexpr std::size_t kSilenceBeforeRest = SamplesIn(std::chrono::milliseconds(500));

// The sound libraries write about every device that they try and do not find.
class MutedErrorOutput {
 public:
  MutedErrorOutput() {
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  ~MutedErrorOutput() {
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }

 private:
  int saved_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// ALSA also reports every later underrun, which would land in the middle of the terminal's screen.
void SilenceAlsa() {
  using SetHandler = int (*)(decltype(&IgnoreAlsaError));
  if (void* const set_handler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")) {
    reinterpret_cast<SetHandler>(set_handler)(IgnoreAlsaError);
  }
}

}  // namespace

SoundDevice::SoundDevice(Mixer& mixer) : mixer_(mixer) {
  const MutedErrorOutput muted;
  SilenceAlsa();
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "talkdesk");
  audible_ = Open();
  if (!audible_) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (!Open()) throw std::runtime_error(SDL_GetError());
  }
  may_rest_ = SDL_GetCurrentAudioDriver() == kRestingDriver;
  SDL_PauseAudioDevice(id_, 0);
}

SoundDevice::~SoundDevice() {
  closing_.request_stop();
  SDL_CloseAudioDevice(id_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SoundDevice::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  const SDL_AudioCallback fill = [](void* self, Uint8* bytes, int size) {
    static_cast<SoundDevice*>(self)->Fill(
        {reinterpret_cast<Sample*>(bytes), size / sizeof(Sample)});
  };
  const SDL_AudioSpec wanted{.freq = kSampleRate,
                             .format = AUDIO_S16SYS,
                             .channels = 1,
                             .samples = kBufferSamples,
                             .callback = fill,
                             .userdata = this};
  id_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (id_ == 0) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return id_ != 0;
}

void SoundDevice::Fill(std::span<Sample> buffer) {
  if (may_rest_ && silent_samples_ >= kSilenceBeforeRest) mixer_.AwaitSound(closing_.get_token());
  mixer_.Fill(buffer);
  const bool silent = std::ranges::all_of(buffer, [](Sample sample) { return sample == 0; });
  silent_samples_ = silent ? silent_samples_ + buffer.size() : 0;
}

}  // namespace platform
