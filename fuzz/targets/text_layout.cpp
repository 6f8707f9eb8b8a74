// Rich text with colour tags, laid out at an input-chosen size, width and wrap, and drawn from
// the glyph atlas.
#include "engine/render/FontCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/RichText.h"
#include "engine/render/TextBlock.h"
#include "engine/render/TextEngine.h"
#include "engine/render/TextLayout.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/Targets.h"

void fuzztarget::textLayout(const std::uint8_t* data, std::size_t size) {
  fuzzsupport::quietLogs();
  // Built once and kept for later inputs. A failed creation is kept as well, so every input then
  // returns early.
  static const std::unique_ptr<engine::Renderer> renderer =
      engine::Renderer::createOffscreen(64, 64);
  if (!renderer) return;
  engine::FontCache& fonts = renderer->text().fonts();
  if (size < 3) return;
  engine::TextStyle style;
  // Sizes run from 1 to 200: byte 199 gives 200 and byte 200 wraps to 1.
  style.fontSize = 1 + data[0] % 200;
  style.wrap = (data[1] & 1) != 0;
  style.bestFit = (data[1] & 2) != 0;
  // The remainder keeps both enum values within 0 to 2. A byte of 0x14 gives horizontal 5 % 3 = 2
  // and vertical 1, with wrap and bestFit off.
  style.horizontal = static_cast<engine::HorizontalAlign>((data[1] >> 2) % 3);
  style.vertical = static_cast<engine::VerticalAlign>((data[1] >> 4) % 3);
  const engine::Vector2 box{static_cast<float>(data[2]) * 8.0f, 400.0f};
  const std::string_view text = fuzzsupport::text(data + 3, size - 3);
  engine::parseRichText(text, engine::Color::white());
  const engine::TextLayout layout = engine::layoutText(fonts, text, style, box);
  // A run must end inside the laid-out text; the trap turns a wrong range into a crash the fuzzer
  // records.
  for (const auto& run : layout.runs)
    if (run.begin + run.length > layout.text.size()) __builtin_trap();
  engine::TextBlock block;
  block.setStyle(style);
  block.setBoxSize(box);
  block.setText(text);
  renderer->beginFrame();
  block.draw(*renderer, {}, 0);
  renderer->endFrame();
}
