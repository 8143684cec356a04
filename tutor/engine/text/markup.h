// The markup of everything the tutor presents, by which one text serves every pupil:
//   |                    a line break
//   {и} {р} {д} {чей}    "Вы" or "Ты", in the case that the code names
//   [нажал/и.,а]         a stem with its formal, male and female endings. Without the "," male and
//                        female are alike, without the "." both are empty; the formal ending "~"
//                        lets the pupil's sex decide in formal address too
//   <ESC>                a key name, which the voice knows how to say
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tutor/engine/text/profile.h"

namespace tutor {

struct Address {
  bool informal = false;
  bool male = true;
};

// A brace or a bracket without its partner stays as it is.
std::string ExpandAddressMarkup(std::string_view text, Address address, Profile profile);

// Each line is cut to the profile's width. The bar in the key name "<|>" is no break.
std::vector<std::string> SplitTextLines(std::string_view text, Profile profile);

}  // namespace tutor
