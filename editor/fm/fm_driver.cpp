/*
 * Drives the synthesiser by register writes that all pass through FmWrite. FmInit must come first:
 * it detects the chip, and until it has, the channel methods do nothing. The registers are not
 * read back, so the instrument and semitone of each channel are remembered here. Volume is worked
 * out from the remembered instrument, and releasing a key uses the remembered semitone.
 */
#include "editor/fm/fm_driver.h"

#include <algorithm>

namespace fm {
namespace {

enum Register {
  kTest = 0x01,
  kTimer1 = 0x02,
  kTimerControl = 0x04,
  kCharacter = 0x20,
  kLevel = 0x40,
  kAttackDecay = 0x60,
  kSustainRelease = 0x80,
  kFNumber = 0xA0,
  kBlock = 0xB0,
  kConnection = 0xC0,
  kWaveform = 0xE0,
  kLastRegister = 0xF5,
};

constexpr int kEnableWaveforms = 0x20;
constexpr int kMaskTimers = 0x60;
constexpr int kResetFlags = 0x80;
constexpr int kStartTimer1 = 0x21;
constexpr int kStatusFlags = 0xE0;
constexpr int kTimer1Expired = 0xC0;
constexpr int kKeyOn = 0x20;

constexpr int kLoudestLevel = 63;
constexpr int kLoudestVolume = 127;
// The 96 semitones from here to the highest are the chip's eight blocks of twelve.
constexpr int kLowestSemitone = -48;
constexpr int kHighestSemitone = 47;
constexpr double kLowestHertz = 31.6;
constexpr double kSemitoneRatio = 1.0594630943592953;

struct OperatorPair {
  int modulator, carrier;
};
// Offsets to add to the base of an operator register. They are not consecutive: channel 3 has its
// operators at 8 and 11, so its carrier level is register 0x4B.
constexpr OperatorPair FmOperatorOffsets[FmDriver::kChannels] = {
    {0, 3}, {1, 4}, {2, 5}, {8, 11}, {9, 12}, {10, 13}, {16, 19}, {17, 20}, {18, 21}};

// One octave, from C.
constexpr int FmFNumbers[] = {345, 363, 385, 408, 432, 458, 485, 514, 544, 577, 611, 647};

constexpr FmInstrument kDefaultInstrument = {
    {1, 1, 15, 10, 0, 1, 13, 48, 0, 0, 0, 0}, {0, 1, 10, 8, 0, 4, 14, 63, 0, 0, 1, 0}, 3, false};

}  // namespace

void FmDriver::FmInit() {
  FmDetect();
  if (!present_) return;
  for (int fm_register = kTest; fm_register <= kLastRegister; ++fm_register) {
    FmWrite(fm_register, 0);
  }
  // The clearing above has switched waveform selection off. It must be on before the instruments
  // are set, or the chip ignores their waveforms.
  FmWrite(kTest, kEnableWaveforms);
  for (int channel = 0; channel < kChannels; ++channel) {
    FmSetInstrument(channel, kDefaultInstrument);
  }
}

void FmDriver::FmSetInstrument(int channel, const FmInstrument& instrument) {
  if (!Usable(channel)) return;
  // This also puts the semitone back to 0. The zero written to the block register below lets go of
  // a key that was down.
  channels_[channel] = {.instrument = instrument};
  WriteOperator(FmOperatorOffsets[channel].modulator, instrument.modulator);
  WriteOperator(FmOperatorOffsets[channel].carrier, instrument.carrier);
  FmWrite(kConnection + channel, instrument.feedback << 1 | instrument.additive);
  FmWrite(kFNumber + channel, 0);
  FmWrite(kBlock + channel, 0);
}

void FmDriver::FmChannelVolume(int channel, int volume) {
  if (!Usable(channel)) return;
  const auto scale = [&](int offset, const FmOperator& settings) {
    // Scales the instrument's own level, not the last one written, so repeated calls do not add
    // up. For a level of 63, volume 64 gives (64 * 63 + 32) / 128 = 31.
    const int share = std::clamp(volume, 0, kLoudestVolume);
    WriteLevel(offset, settings, (share * settings.output_level + 32) / (kLoudestVolume + 1));
  };
  const FmInstrument& instrument = channels_[channel].instrument;
  scale(FmOperatorOffsets[channel].carrier, instrument.carrier);
  // When the modulator drives the carrier, its level shapes the timbre and not the loudness, so it
  // stays as it is.
  if (instrument.additive) scale(FmOperatorOffsets[channel].modulator, instrument.modulator);
}

void FmDriver::FmNoteOn(int channel, int semitone) {
  if (!Usable(channel) || semitone < kLowestSemitone || semitone > kHighestSemitone) return;
  channels_[channel].semitone = semitone;
  // The key goes up first, so that a channel that is still sounding starts its envelope anew.
  FmWrite(kBlock + channel, Tune(channel) | kKeyOn);
}

void FmDriver::FmPlayFrequency(int channel, int hertz) {
  int semitone = kLowestSemitone;
  // Stops at the first semitone that is not below `hertz`: 440 takes 46 steps, to semitone -2.
  // Anything up to 31 gives the lowest note; above about 7635 the semitone passes 47 and FmNoteOn
  // ignores it.
  for (double pitch = kLowestHertz; hertz > pitch; pitch *= kSemitoneRatio) ++semitone;
  FmNoteOn(channel, semitone);
}

void FmDriver::FmNoteOff(int channel) {
  // Writing the same pitch again without the key bit starts the release, which fades out at the
  // pitch of the note.
  if (Usable(channel)) Tune(channel);
}

void FmDriver::FmWrite(int fm_register, int value) {
  ports_.WriteFm(static_cast<std::uint8_t>(fm_register), static_cast<std::uint8_t>(value));
}

// Only a real chip raises its flags when its timer runs out, and not before.
void FmDriver::FmDetect() {
  ResetTimers();
  const int before = ports_.FmStatus() & kStatusFlags;
  // The timer counts up from this value, so it overflows after a single tick.
  FmWrite(kTimer1, 0xFF);
  FmWrite(kTimerControl, kStartTimer1);
  const int after = ports_.FmStatus() & kStatusFlags;
  ResetTimers();
  present_ = before == 0 && after == kTimer1Expired;
}

void FmDriver::ResetTimers() {
  // Two writes are needed: with the reset bit set, the chip ignores the other bits of the same
  // write.
  FmWrite(kTimerControl, kMaskTimers);
  FmWrite(kTimerControl, kResetFlags);
}

void FmDriver::WriteOperator(int offset, const FmOperator& settings) {
  // The fields are packed unmasked, so each must fit its bits: a multiplier above 15 would spill
  // into the key scale rate.
  FmWrite(kCharacter + offset, settings.tremolo << 7 | settings.vibrato << 6 |
                                   settings.sustaining << 5 | settings.key_scale_rate << 4 |
                                   settings.multiplier);
  WriteLevel(offset, settings, settings.output_level);
  FmWrite(kAttackDecay + offset, settings.attack << 4 | settings.decay);
  FmWrite(kSustainRelease + offset, settings.sustain_level << 4 | settings.release);
  FmWrite(kWaveform + offset, settings.waveform);
}

// The chip wants an attenuation.
void FmDriver::WriteLevel(int offset, const FmOperator& settings, int level) {
  FmWrite(kLevel + offset, settings.key_scale_level << 6 | (kLoudestLevel - level));
}

int FmDriver::Tune(int channel) {
  // Semitone 0 is step 48: block 4 and F-number 345. The low register gets 89, and the block
  // register 4 << 2 | 1 = 17.
  const int step = channels_[channel].semitone - kLowestSemitone;
  const int f_number = FmFNumbers[step % 12];
  const int block = (step / 12) << 2 | f_number >> 8;
  FmWrite(kFNumber + channel, f_number & 0xFF);
  FmWrite(kBlock + channel, block);
  return block;
}

}  // namespace fm
