/*
 * Follows text from markup to texture: RichText::Parse splits a string into styled runs,
 * TextLayout::Build breaks the runs into lines of pieces, and the Text component fits the result
 * to its rectangle and draws it. The layout tests compare measured widths with each other, or with
 * the limit they were given, so they do not depend on exact glyph sizes. The last test draws
 * through a counting backend to see when a new texture is made.
 */
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include "engine/engine.h"
#include "engine/render/render_backend.h"
#include "engine/render/renderer.h"
#include "engine/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/font_library.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"

namespace rp {
namespace {

struct RunCase {
  const char* name;
  const char* markup;
  bool rich;
  std::vector<TextRun> runs;
};

TEST(UiRichText, TagsSplitTheTextIntoStyledRuns) {
  const Color ink{0.2f, 0.2f, 0.2f, 1};
  const TextStyle base{FontStyle::Normal, 40, ink};
  const TextStyle bold{FontStyle::Bold, 40, ink};
  const TextStyle red{FontStyle::Normal, 40, {1, 0, 0, 1}};
  const TextStyle boldGreen{FontStyle::Bold, 40, {0, 1, 0, 1}};
  // The cases are parsed at scale 0.5, so a size tag of 20 becomes 10 pixels. The base style's 40
  // is already in pixels and stays as it is.
  const TextStyle small{FontStyle::Normal, 10, ink};
  const RunCase cases[] = {
      {"plain", "Hello", true, {{"Hello", base}}},
      {"bold then plain", "<b>Hi</b> you", true, {{"Hi", bold}, {" you", base}}},
      {"colour", "a<color=#FF0000>red</color>", true, {{"a", base}, {"red", red}}},
      {"size in canvas units", "<size=20>s</size>", true, {{"s", small}}},
      {"nested", "<b><color=#00FF00>g</color>b</b>", true, {{"g", boldGreen}, {"b", bold}}},
      {"closing the outer tag closes the inner one", "<b><size=20>x</b>y", true, {{"x", {FontStyle::Bold, 10, ink}}, {"y", base}}},
      {"unclosed tag lasts to the end", "<b>bold", true, {{"bold", bold}}},
      {"unknown tags and lone brackets stay", "<i>x</i> a < b", true, {{"<i>x</i> a < b", base}}},
      {"a bad colour stays as text", "<color=red>x</color>", true, {{"<color=red>x</color>", base}}},
      {"markup off", "<b>x</b>", false, {{"<b>x</b>", base}}},
  };
  for (const RunCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto runs = RichText::Parse(c.markup, base, c.rich, 0.5f);
    // Stops the test on a wrong count, because the loop below indexes both lists by the same i.
    ASSERT_EQ(runs.size(), c.runs.size());
    for (size_t i = 0; i < runs.size(); ++i) {
      EXPECT_EQ(runs[i].text, c.runs[i].text);
      EXPECT_TRUE(runs[i].style == c.runs[i].style) << "run " << i;
    }
  }
}

TEST(UiTextLayout, WrapsAtSpacesAndBreaksWordsLongerThanALine) {
  Engine engine;
  FontLibrary& fonts = FontLibrary::Of(engine);
  const TextStyle style{FontStyle::Normal, 20, Color::White()};
  // A width of 0 means no limit, which the tests use to measure the natural width of a line.
  auto layout = [&](const char* text, int width) {
    return TextLayout::Build(fonts, RichText::Parse(text, style, true, 1), style, width, 1);
  };
  TextLayout one = layout("one two three", 0);
  ASSERT_EQ(one.lines().size(), 1u);
  int full = one.size().x;
  // Two thirds of the full width is too narrow for the three words together but should hold two of
  // them, hence exactly two lines.
  TextLayout wrapped = layout("one two three", full * 2 / 3);
  EXPECT_EQ(wrapped.lines().size(), 2u);
  EXPECT_LE(wrapped.size().x, full * 2 / 3);
  EXPECT_GT(wrapped.size().y, one.size().y);
  EXPECT_EQ(layout("one\ntwo", 0).lines().size(), 2u);
  // Eighteen letters without a space: the only way to keep within 60 pixels is to break inside the
  // word.
  TextLayout broken = layout("Trangđiểmtrangđiểm", 60);
  EXPECT_GE(broken.lines().size(), 3u);
  for (const auto& line : broken.lines()) EXPECT_LE(line.width, 60);
  EXPECT_TRUE(layout("", 100).empty());
  // Styles within a word stay on one line, one piece each.
  TextLayout mixed = layout("a<b>b</b>c", 0);
  ASSERT_EQ(mixed.lines().size(), 1u);
  EXPECT_EQ(mixed.lines()[0].pieces.size(), 3u);
}

TEST(UiTextLayout, JapaneseAndKoreanLettersTakeTheFallbackFaceAndJapaneseWrapsBetweenLetters) {
  Engine engine;
  FontLibrary& fonts = FontLibrary::Of(engine);
  const TextStyle style{FontStyle::Bold, 20, Color::White()};
  // Markup is off and there is one style, so a line splits into several pieces only where the font
  // face changes.
  auto layout = [&](const char* text, int width) {
    return TextLayout::Build(fonts, RichText::Parse(text, style, false, 1), style, width, 1);
  };
  // Latin, Cyrillic and Vietnamese stay with the main face; kana, kanji and hangul do not.
  for (auto [text, fallback] : {std::pair{"Trang điểm", false}, std::pair{"Уровень", false},
                                std::pair{"設定", true}, std::pair{"レベル", true}, std::pair{"효과음", true}}) {
    // With no width limit and a single face, each sample must come back as one line holding one
    // piece, whose fallback flag can then be checked.
    TextLayout one = layout(text, 0);
    ASSERT_EQ(one.lines().size(), 1u) << text;
    ASSERT_EQ(one.lines()[0].pieces.size(), 1u) << text;
    EXPECT_EQ(one.lines()[0].pieces[0].fallback, fallback) << text;
    EXPECT_GT(one.size().x, 0) << text;
  }
  TextLayout mixed = layout("Rouge Parlorを楽しんで", 0);
  ASSERT_EQ(mixed.lines()[0].pieces.size(), 2u);
  EXPECT_FALSE(mixed.lines()[0].pieces[0].fallback);
  EXPECT_TRUE(mixed.lines()[0].pieces[1].fallback);
  // A Japanese sentence fills its lines letter by letter, and no line starts with a stop.
  const char* sentence = "試験は終わった。でも肌には夜更かしの跡がくっきり。";
  // A third of the natural width needs at least three lines, however wide the font's letters are.
  const int width = layout(sentence, 0).size().x / 3;
  TextLayout wrapped = layout(sentence, width);
  EXPECT_GE(wrapped.lines().size(), 3u);
  for (size_t i = 0; i < wrapped.lines().size(); ++i) {
    const TextLayout::Line& line = wrapped.lines()[i];
    EXPECT_LE(line.width, width + 2 * style.pixelSize);  // a stop may hang on by one letter
    // Searching backwards from position 0 can match only at the very start, so any result but 0
    // means the line does not begin with the stop.
    EXPECT_NE(line.pieces.front().text.rfind("。", 0), 0u) << line.pieces.front().text;
    // The last line is left out, since it holds whatever remains and may be short.
    if (i + 1 < wrapped.lines().size()) {
      EXPECT_GT(line.width, width / 2);  // filled, not one word a line
    }
  }
  // Korean wraps at its spaces.
  TextLayout korean = layout("진행 상황은 저장돼요", layout("진행 상황은", 0).size().x + 2);
  ASSERT_EQ(korean.lines().size(), 2u);
  EXPECT_EQ(korean.lines()[1].pieces[0].text, "저장돼요");
}

TEST(UiText, BestFitShrinksTheTextIntoItsRectangle) {
  Engine engine;
  GameObject* go = engine.scene().CreateObject("Canvas");
  go->AddComponent<Canvas>();
  GameObject* label = engine.scene().CreateObject("Label", &go->transform());
  RectTransform::Of(*label).SetSizeDelta({300, 60});
  auto* text = label->AddComponent<Text>();
  text->text = "A long line that will never fit at size forty";
  text->fontSize = 40;
  Vec2 natural = text->preferredSize();
  // Shows that size 40 overflows the 60 unit height, so the fitted result below can come only from
  // shrinking.
  EXPECT_GT(natural.y, 60);  // wraps onto several lines
  text->resizeTextForBestFit = true;
  text->resizeTextMinSize = 8;
  text->resizeTextMaxSize = 40;
  Vec2 fitted = text->preferredSize();
  EXPECT_LE(fitted.y, 60);
  EXPECT_LE(fitted.x, 300);
  // A long word shrinks until it is whole on one line, rather than break into two that fit.
  RectTransform::Of(*label).SetSizeDelta({200, 90});
  text->text = "ПРОИГРЫШ";
  text->resizeTextMaxSize = 44;
  Vec2 word = text->preferredSize();
  EXPECT_LE(word.x, 200);
  // A height of up to 90 would still fit the rectangle. The tighter limit of 45 is what tells one
  // line from a word broken over two. The minimum size of 8 set above still applies here.
  EXPECT_LE(word.y, 45) << "one line";
}

// Passes drawing through to the real device and counts the textures made.
struct CountingBackend : RenderBackend {
  // Not owned, and null until the test sets it. The overrides call through it without a check, so
  // it must be set before anything is drawn.
  RenderBackend* inner = nullptr;
  // Counts creations only: destroying a texture does not lower it, so a texture that is replaced
  // still shows up as one more.
  int created = 0;
  Vec2i outputSize() const override { return inner->outputSize(); }
  TextureId CreateTexture(int w, int h, const uint8_t* rgba, bool streaming, bool target) override {
    ++created;
    // The inner backend's id is returned unchanged, so later updates, draws and destroys can be
    // forwarded with it as it is.
    return inner->CreateTexture(w, h, rgba, streaming, target);
  }
  void UpdateTexture(TextureId id, RectI region, const uint8_t* rgba, int pitch) override { inner->UpdateTexture(id, region, rgba, pitch); }
  void DestroyTexture(TextureId id) override { inner->DestroyTexture(id); }
  Vec2i textureSize(TextureId id) const override { return inner->textureSize(id); }
  void BeginFrame(std::optional<Color> clear) override { inner->BeginFrame(clear); }
  void DrawGeometry(TextureId id, std::span<const Vertex> v, std::span<const int> i, BlendMode b) override { inner->DrawGeometry(id, v, i, b); }
  void SetClip(std::optional<RectI> clip) override { inner->SetClip(clip); }
  void SetTarget(TextureId target) override { inner->SetTarget(target); }
  void ClearTarget(Color c) override { inner->ClearTarget(c); }
  void EndFrame() override { inner->EndFrame(); }
  bool ReadPixels(Image& out) override { return inner->ReadPixels(out); }
};

TEST(UiText, VietnameseRendersIntoACachedTexture) {
  CountingBackend counting;  // outlives the engine: the text gives its texture back through it
  EngineConfig cfg;
  cfg.headless = true;
  cfg.createRenderer = true;
  cfg.windowSize = {270, 480};
  Engine engine(cfg);
  ASSERT_NE(engine.renderer(), nullptr);
  // Only calls made through the wrapper are counted. Textures the engine makes directly on its own
  // backend stay out of the total.
  counting.inner = &engine.renderer()->backend();
  TTF_Font* font = FontLibrary::Of(engine).Get(FontStyle::Normal, 24);
  ASSERT_NE(font, nullptr);
  // Asks the font itself for the Vietnamese letters, so a face without them fails here and not as
  // odd shapes in the texture.
  for (char32_t c : {U'đ', U'ể', U'ư', U'ợ'}) EXPECT_TRUE(TTF_GlyphIsProvided32(font, uint32_t(c))) << uint32_t(c);

  GameObject* root = engine.scene().CreateObject("Canvas");
  root->AddComponent<CanvasScaler>();
  auto* canvas = root->AddComponent<Canvas>();
  GameObject* label = engine.scene().CreateObject("Label", &root->transform());
  RectTransform::Of(*label).SetSizeDelta({800, 200});
  auto* text = label->AddComponent<Text>();
  text->text = "Trang điểm";
  text->fontSize = 80;
  canvas->DrawScreen(counting);
  ASSERT_NE(text->texture(), 0u);
  Vec2i size = text->textureSize();
  EXPECT_GT(size.x, 20);  // 80 units at a quarter scale: a line about 20 pixels tall
  EXPECT_GE(size.y, 20);
  // The label is the only element on the canvas, so the first draw makes exactly one texture.
  EXPECT_EQ(counting.created, 1);

  canvas->DrawScreen(counting);
  text->color.a = 0.5f;  // a fade keeps the texture
  canvas->DrawScreen(counting);
  EXPECT_EQ(counting.created, 1);
  // The alpha is still 0.5, so the new texture comes from the red, green and blue change alone.
  // Together with the fade above, this fixes the rule that alpha is not part of what the cached
  // texture depends on.
  text->color = {0.3f, 0.2f, 0.2f, 0.5f};
  canvas->DrawScreen(counting);
  EXPECT_EQ(counting.created, 2);
  text->text = "Trang điểm xong";
  canvas->DrawScreen(counting);
  EXPECT_EQ(counting.created, 3);
  EXPECT_GT(text->textureSize().x, size.x);
}

}  // namespace
}  // namespace rp
