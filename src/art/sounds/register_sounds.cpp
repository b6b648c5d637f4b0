#include "art/sounds/register_sounds.h"

#include "art/sounds/sound_bank.h"
#include "art/sounds/sound_recipes.h"
#include "runtime/asset_catalogue.h"

namespace qs {

void registerSounds(AssetCatalogue& catalogue, unsigned threads) {
    SoundBank bank = SoundBank::synthesize(allSoundRecipes(), threads);
    for (const std::string& name : bank.names()) {
        catalogue.registerSound(name, [sound = bank.find(name)] { return sound; });
    }
}

}  // namespace qs
