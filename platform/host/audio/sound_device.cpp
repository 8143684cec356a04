#include "platform/host/audio/sound_device.h"

#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <stdexcept>

namespace platform {
namespace {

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

void FillBuffer(void* mixer, Uint8* bytes, int size) {
  static_cast<Mixer*>(mixer)->Fill({reinterpret_cast<Sample*>(bytes), size / sizeof(Sample)});
}

// 0 when there is none.
SDL_AudioDeviceID OpenDevice(Mixer& mixer) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
  const SDL_AudioSpec wanted{.freq = kSampleRate,
                             .format = AUDIO_S16SYS,
                             .channels = 1,
                             .samples = kDeviceBufferSamples,
                             .callback = FillBuffer,
                             .userdata = &mixer};
  const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (id == 0) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return id;
}

}  // namespace

SoundDevice::SoundDevice(Mixer& mixer) {
  const MutedErrorOutput muted;
  SilenceAlsa();
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "talkdesk");
  id_ = OpenDevice(mixer);
  audible_ = id_ != 0;
  if (!audible_) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    id_ = OpenDevice(mixer);
  }
  if (id_ == 0) throw std::runtime_error(SDL_GetError());
  SDL_PauseAudioDevice(id_, 0);
}

SoundDevice::~SoundDevice() {
  SDL_CloseAudioDevice(id_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace platform
