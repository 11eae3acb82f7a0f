/*
 * Loads and checks the whole recipe file before making the output directory, then renders,
 * measures and writes one recipe at a time in file order, stopping at the first failure with its
 * message in `error`.
 */
#include "bake/sound/SoundBake.h"

#include <filesystem>

#include "bake/sound/Recipe.h"
#include "bake/sound/Synth.h"
#include "bake/sound/Wav.h"

namespace velmo::sound {

bool BakeSoundFile(const std::string& yamlPath, const std::string& outDir, std::string& error) {
  std::vector<BakedSound> baked;
  return BakeSoundFile(yamlPath, outDir, baked, error);
}

bool BakeSoundFile(const std::string& yamlPath, const std::string& outDir, std::vector<BakedSound>& baked,
                   std::string& error) {
  baked.clear();
  RecipeFile file;
  if (!LoadRecipes(yamlPath, file, error)) return false;
  std::error_code ec;
  std::filesystem::create_directories(outDir, ec);
  if (ec) {
    error = outDir + ": cannot be made (" + ec.message() + ")";
    return false;
  }
  for (const Recipe& recipe : file.recipes) {
    const Rendered rendered = Render(recipe);
    // Measured on the float samples, before WriteWav clamps and rounds them to 16 bits.
    BakedSound one{recipe.name, (std::filesystem::path(outDir) / (recipe.name + ".wav")).string(),
                   Measure(rendered.samples, recipe.loop), rendered.limited};
    // A failed write leaves the earlier WAVs on disk and listed in `baked`.
    if (!WriteWav(one.path, rendered.samples, kRate, error)) return false;
    baked.push_back(std::move(one));
  }
  return true;
}

}  // namespace velmo::sound
