// Stands in for libFuzzer in the ordinary tests: feeds a fuzz target a short, seeded run of inputs,
// or the files named on the command line.
#include <cstdint>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

constexpr int kRuns = 300;
constexpr std::size_t kLongestInput = 3000;

void Feed(const std::string& input) {
  // A block of the exact size, so that ASan sees a read past its end.
  const std::vector<std::uint8_t> bytes(input.begin(), input.end());
  LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
}

// Text with structure gets further into a parser than evenly random bytes do.
std::string RandomInput(std::mt19937& random) {
  constexpr std::string_view kSigns = " \r\n\r\n  +-=<>&#;:,.%/\\|[]@\"0123456789\x01\x1b";
  std::string input;
  for (const std::size_t size = random() % kLongestInput >> random() % 6; input.size() < size;) {
    const std::size_t run = random() % 16 == 0 ? 1 + random() % 20 : 1;
    switch (random() % 5) {
      case 0: input.append(run, static_cast<char>(random())); break;
      case 1: input.append(run, static_cast<char>('A' + random() % 58)); break;
      case 2: input.append(run, static_cast<char>(0x80 + random() % 48)); break;
      default: input.append(run, kSigns[random() % kSigns.size()]);
    }
  }
  return input;
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    std::ifstream file(argv[i], std::ios::binary);
    Feed({std::istreambuf_iterator<char>(file), {}});
  }
  std::mt19937 random(1);
  for (int run = 0; argc == 1 && run < kRuns; ++run) Feed(RandomInput(random));
}
