#pragma once

#include <map>
#include <string>

#include "engine/graphics/texture.h"
#include "engine/scene/visual.h"

namespace dalomi {

enum BlendFactor { kBlendZero = 0, kBlendOne = 1, kBlendSourceAlpha = 5, kBlendOneMinusSourceAlpha = 10 };

// Named properties that say how something is shaded and blended:
//   "_MainTex"                  the picture
//   "_SourceTex", "_RenderTex"  in its place, a source shown through the alpha of a stroke mask
//   "_MaskTex"                  limits everything to its own shape
//   "_Color", "_Alpha"          tint and opacity
//   "_Cutoff"                   pixels no more opaque than this are left out
//   "_BlendSrc", "_BlendDst"    blend factors; "_FactorA" scales the alpha that is written
class Material {
 public:
  // Numbers, colours and sprite paths by property name.
  static std::shared_ptr<Material> Read(const Data& properties);

  bool HasProperty(const std::string& name) const;
  float GetFloat(const std::string& name, float fallback) const;
  Color GetColor(const std::string& name) const;
  TextureRef GetTexture(const std::string& name) const;
  void SetFloat(const std::string& name, float value) { _floats[name] = value; }
  void SetColor(const std::string& name, Color value) { _colors[name] = value; }
  void SetTexture(const std::string& name, TextureRef value) { _textures[name] = std::move(value); }
  bool operator==(const Material&) const = default;

  // The properties looked up once, for shading many pixels. All colours here are premultiplied.
  class Pass {
   public:
    Pass(const Material& material, const Texture* picture);
    Color Shade(Vec2 uv) const;
    // Shades `band` of `view`, which is as large as the largest picture read. Pictures of its size are read pixel for
    // pixel, which is most of the time.
    void Repaint(Texture& view, const Rect& band) const;
    Color Finish(Color color) const { return color * _tint; }
    Color Blend(Color over, Color below) const;

   private:
    // Which pictures have the size of the pixels shaded, and are read at their `index` rather than filtered at `uv`.
    struct Matched {
      bool picture = false;
      bool strokes = false;
      bool mask = false;
    };
    Color ShadeAt(std::size_t index, Vec2 uv, Matched matched) const;

    const Pixels* _picture = nullptr;
    const Pixels* _strokes = nullptr;
    const Pixels* _mask = nullptr;
    Color _tint;
    float _cutoff;
    float _alphaFactor;
    int _sourceFactor;
    int _targetFactor;
  };

 private:
  friend class MaterialView;

  std::map<std::string, float> _floats;
  std::map<std::string, Color> _colors;
  std::map<std::string, TextureRef> _textures;
};

using MaterialRef = std::shared_ptr<Material>;

// What a material looks like, kept up to date by shading again only where its textures changed.
class MaterialView {
 public:
  MaterialView() = default;
  MaterialView(const MaterialView&) {}
  // Unless `must_be_exact`, a large change is spread over a few frames.
  TextureRef Refresh(const Material& material, bool must_be_exact);

 private:
  Material _shown;
  std::map<std::string, std::uint64_t> _versions;
  TextureRef _view;
  // In its pixels.
  Rect _stale;
};

// Shows a material on a rectangle of `size` pixels about its object, at 100 pixels to a unit like a sprite.
class QuadRenderer : public Visual {
 public:
  void Configure(const Data& properties) override;
  void Draw(DrawList& list, const Affine& to_world) override;
  Rect LocalBounds() const override { return Rect::Around({0, 0}, size / kPixelsPerUnit); }

  Vec2 size{100, 100};
  MaterialRef material;

 private:
  MaterialView _view;
};

}  // namespace dalomi
