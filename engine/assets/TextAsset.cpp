/*
 * Copies a resource file into a text asset, dropping a leading byte-order mark from the text but
 * not from the bytes.
 */
#include "engine/assets/TextAsset.h"

namespace engine {

std::shared_ptr<TextAsset> TextAsset::load(const ResourceFile& file) {
  auto asset = std::make_shared<TextAsset>();
  asset->name = file.name;
  asset->bytes = file.bytes;
  std::string_view text = file.text();
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  asset->text = std::string(text);
  return asset;
}

}  // namespace engine
