#include "tutor/engine/tutor.h"

namespace tutor {
namespace {

// An empty one would make the teacher's record a free slot.
std::string InitialRecordPassword(const platform::Process& process) {
  const std::string password = process.Environment("InitialRecordPassword").value_or("");
  return password.empty() ? "vintol" : password;
}

}  // namespace

Tutor::Tutor(const platform::Services& services, Profile profile)
    : timer(services.clock),
      voice(services.speech, services.sound, services.clock, profile),
      keys(services.keyboard, services.speech, timer),
      console{services.screen, voice, keys, timer},
      presenter(console, CurrentPupil.address),
      questions(console, presenter),
      store(services.files, InitialRecordPassword(services.process)),
      desk(CurrentPupil, store, voice, presenter),
      key_practice(console, presenter, settings),
      key_dictation(console, presenter, questions, services.files, settings),
      word_dictation(console, presenter, questions, services.files, settings) {}

int Tutor::Run(const std::function<int()>& business) {
  try {
    return business();
  } catch (const ExitToMenu&) {
    desk.SaveHandOver();
    return kExitGoOn;
  } catch (const platform::MachineClosing&) {
    // Keeps the pupil's place in the course, and a registration that is half done.
    CurrentPupil.StoredSpeechRate() = voice.CurrentSpeechRate();
    if (CurrentPupil.IsRegistered()) desk.SavePupilRecord();
    throw;
  }
}

}  // namespace tutor
