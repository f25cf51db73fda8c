#include "engine/graphics/material.h"

#include "engine/graphics/draw_list.h"

namespace dalomi {
namespace {

constexpr float kPixelsShadedAtOnce = 40000;

template <class T>
T Lookup(const std::map<std::string, T>& values, const std::string& name, T fallback) {
  const auto found = values.find(name);
  return found == values.end() ? fallback : found->second;
}

const Pixels* PixelsOrNull(const Texture* texture) { return texture ? &texture->GetPixels() : nullptr; }

Vec2 PixelSize(const Texture& texture) { return Vec2(texture.GetPixels().width, texture.GetPixels().height); }

}  // namespace

MaterialRef Material::Read(const Data& properties) {
  if (!properties) return nullptr;
  auto material = std::make_shared<Material>();
  for (const auto& [name, value] : properties.Entries()) {
    if (!value.IsText()) {
      material->SetFloat(name, value.As<float>());
    } else if (const auto color = ParseColor(value.As<std::string>())) {
      material->SetColor(name, *color);
    } else {
      material->SetTexture(name, TextureOf(LoadSprite(value.As<std::string>())));
    }
  }
  return material;
}

bool Material::HasProperty(const std::string& name) const {
  return _floats.contains(name) || _colors.contains(name) || _textures.contains(name);
}

float Material::GetFloat(const std::string& name, float fallback) const { return Lookup(_floats, name, fallback); }
Color Material::GetColor(const std::string& name) const { return Lookup(_colors, name, kWhite); }
TextureRef Material::GetTexture(const std::string& name) const { return Lookup<TextureRef>(_textures, name, nullptr); }

Material::Pass::Pass(const Material& material, const Texture* picture)
    : _mask(PixelsOrNull(material.GetTexture("_MaskTex").get())),
      _tint(material.GetColor("_Color").Premultiplied() * material.GetFloat("_Alpha", 1)),
      _cutoff(material.GetFloat("_Cutoff", 0)),
      _alphaFactor(material.GetFloat("_FactorA", 1)),
      _sourceFactor(static_cast<int>(material.GetFloat("_BlendSrc", kBlendSourceAlpha))),
      _targetFactor(static_cast<int>(material.GetFloat("_BlendDst", kBlendOneMinusSourceAlpha))) {
  const TextureRef source = material.GetTexture("_SourceTex");
  const TextureRef strokes = material.GetTexture("_RenderTex");
  _picture = PixelsOrNull(source && strokes ? source.get() : picture);
  if (source && strokes) _strokes = &strokes->GetPixels();
}

inline Color Material::Pass::ShadeAt(std::size_t index, Vec2 uv, Matched matched) const {
  const auto alpha = [&](const Pixels* read, bool is_matched) {
    if (!read) return 1.0F;
    return is_matched ? read->data[index][3] / 255.0F : read->SampleAlpha(uv);
  };
  const float opacity = alpha(_strokes, matched.strokes) * alpha(_mask, matched.mask);
  if (opacity == 0) return kClear;
  const Color picture = !_picture ? kWhite : matched.picture ? ToColor(_picture->data[index]) : _picture->Sample(uv);
  return Finish(picture * opacity);
}

Color Material::Pass::Shade(Vec2 uv) const { return ShadeAt(0, uv, {}); }

void Material::Pass::Repaint(Texture& view, const Rect& band) const {
  const Pixels& shown = view.GetPixels();
  const auto matches = [&](const Pixels* read) {
    return read && read->width == shown.width && read->height == shown.height;
  };
  const Matched matched{.picture = matches(_picture), .strokes = matches(_strokes), .mask = matches(_mask)};
  view.RepaintTexels(band, [&](std::size_t index, Vec2 uv) { return ToBytes(ShadeAt(index, uv, matched)); });
}

// `over` is premultiplied, so a source factor of one and of its alpha come to the same.
Color Material::Pass::Blend(Color over, Color below) const {
  if (over.a <= _cutoff) return below;
  const float kept = _targetFactor == kBlendZero          ? 0
                     : _targetFactor == kBlendOne         ? 1
                     : _targetFactor == kBlendSourceAlpha ? over.a
                                                          : 1 - over.a;
  return (_sourceFactor == kBlendZero ? kClear : over.WithAlpha(over.a * _alphaFactor)) + below * kept;
}

TextureRef MaterialView::Refresh(const Material& material, bool must_be_exact) {
  const auto is_decoded = [](const auto& named) { return !named.second || named.second->IsDecoded(); };
  if (!must_be_exact && !std::ranges::all_of(material._textures, is_decoded)) return _view;
  Vec2 size{0, 0};
  Rect changed;
  for (const auto& [name, texture] : material._textures) {
    if (!texture) continue;
    const Vec2 own = PixelSize(*texture);
    if (own.x > size.x) size = own;
    const Rect area = texture->ChangedSince(std::exchange(_versions[name], texture->Version()));
    if (!area.IsEmpty()) changed = changed.Union({(area.min - 1.0F) / own, (area.max + 1.0F) / own});
  }
  if (size.x == 0) return nullptr;
  if (!_view || _view->Size() != size) _view = NewRenderTexture(static_cast<int>(size.x), static_cast<int>(size.y));
  if (material != _shown) changed = {{0, 0}, {1, 1}};
  _shown = material;
  _stale = _stale.Union({changed.min * size, changed.max * size});
  if (_stale.IsEmpty()) return _view;

  Rect band = _stale;
  if (!must_be_exact) band.max.y = std::min(band.max.y, std::ceil(band.min.y + kPixelsShadedAtOnce / band.Size().x));
  _stale.min.y = band.max.y;
  const Material::Pass pass(material, material.GetTexture("_MainTex").get());
  pass.Repaint(*_view, band);
  return _view;
}

void QuadRenderer::Configure(const Data& properties) {
  Visual::Configure(properties);
  properties.Read("size", size);
  material = Material::Read(properties["material"]);
}

void QuadRenderer::Draw(DrawList& list, const Affine& to_world) {
  if (material)
    list.AddTexture(_view.Refresh(*material, list.mustBeExact), LocalBounds(), to_world, {GetColor(), order});
}

}  // namespace dalomi
