// romp-sound: renders one recipe to a WAV file. The build runs it on every recipe in assets/sounds.
#include <fstream>

#include <fmt/format.h>

#include "sound/mixdown.h"

namespace {

void Render(const std::filesystem::path& recipe, const std::filesystem::path& output) {
    using namespace tools::sound;
    const std::string wave = EncodeWave(MixDown(ReadRecipe(recipe)));
    // Made absolute first, so that a bare file name has a parent folder to create too.
    std::filesystem::create_directories(std::filesystem::absolute(output).parent_path());
    // The flush brings out a write error while the stream can still be tested; the destructor
    // would swallow it.
    if (!(std::ofstream(output, std::ios::binary) << wave << std::flush)) {
        throw std::runtime_error("cannot write " + output.string());
    }
}

}  // namespace

// Exits with 0 after --help alone, 2 for a wrong number of arguments and 1 when rendering throws.
int main(int argc, char** argv) {
    if (argc != 3) {
        const bool asked = argc == 2 && std::string_view(argv[1]) == "--help";
        fmt::print(asked ? stdout : stderr, "usage: romp-sound RECIPE.sound OUTPUT.wav\n");
        return asked ? 0 : 2;
    }
    try {
        Render(argv[1], argv[2]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "romp-sound: {}\n", error.what());
        return 1;
    }
}
