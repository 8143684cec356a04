#include "speech/text/names.h"

#include <gtest/gtest.h>

#include "base/code_page.h"

namespace speech {
namespace {

using platform::CharacterKey;
using platform::Key;

TEST(NamesTest, TheSettingsAndTheProfileChooseTheName) {
  constexpr SpeechSettings kUkrainian{.UkrainianRules = true};
  constexpr SpeechSettings kGerman{.GermanLatin = true};
  constexpr SpeechSettings kWindows{.WindowsCodePage = true};
  const std::string pause = std::string(30, ' ') + '.';
  const struct {
    char character;
    SpeechSettings settings;
    Profile profile;
    std::string alone;
    std::string in_text = alone;
  } kCases[] = {
      {U'б'_cp, {}, {}, "Бэ"},
      {'m', kGerman, {}, "Ээм", "эм"},
      {'i', kUkrainian, {}, "ай", "и+"},
      {'I', {.UkrainianRules = true, .GermanLatin = true}, {}, "и"},
      {'2', kUkrainian, {}, "2"},
      {U'Д'_cp, kGerman, {}, "А умлаут"},
      {U'д'_cp, kGerman, {}, "Дэ"},
      {U'ґ'_cp, {}, {}, "ТВЭРДЭ+ гэ+"},
      {U'є'_cp, {}, {}, "Укр-ЙЭ", "йэ"},
      {U'є'_cp, {.UkrainianLayoutSwap = true}, {}, "ЙЙИИ", "йэ"},
      {'\t', {}, {}, pause},
      {0xB8, {}, {}, pause},
      {0xB8, kWindows, {}, "Евро"},
      {0xFB, kWindows, {}, "Пра+вДво+йнУ+глКавы+чка"},
      {U'№'_cp, kWindows, {}, "Но+мер"},
      {0xB8, kWindows, kViewerProfile, pause},
      {U'№'_cp, {}, kViewerProfile, pause},
      {'-', kUkrainian, kViewerProfile, "Мынус"},
      {'-', kGerman, kViewerProfile, "дефис"},
      {'w', {}, kViewerProfile, "Дабъйу"},
      {'w', kGerman, kViewerProfile, "Вэ"},
  };
  for (const auto& c : kCases) {
    const Names names(c.settings, c.profile);
    EXPECT_EQ(base::ToUtf8(names.Alone(CharacterKey(c.character))), c.alone) << int{c.character};
    EXPECT_EQ(base::ToUtf8(names.InText(c.character)), c.in_text) << int{c.character};
  }
  EXPECT_EQ(Names(kUkrainian, {}).Alone(Key::kDown), "Уны+з"_cp);
  EXPECT_EQ(Names(kWindows, {}).Alone(Key::kF11), pause);
}

}  // namespace
}  // namespace speech
