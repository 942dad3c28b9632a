// The options object (the global formatting options seen through automation),
// the highlight-attribute wrapper and the language-converter wrapper.
#pragma once

#include <memory>
#include <type_traits>

#include "com/autoobject.h"
#include "com/langconverter.h"
#include "core/lzfmtopt.h"

// One highlight attribute of the global options; bound to none when made by
// the language converter, and then every member fails.
class TLzHighlighterAttributes_AO : public TAutoObject<ILzHighlighterAttributes> {
 public:
  // Attributes may be null, as from the language converter; the pointer is not owned, so the
  // attribute must outlive every call made through this wrapper.
  explicit TLzHighlighterAttributes_AO(TLzHighlighterAttributes* Attributes)
      : TAutoObject("LzHighlighterAttributes"), FAttributes(Attributes) {}

  HRESULT SetForegroundInRGB(BSTR color) override;
  HRESULT get_Foreground(int32_t* Value) override;
  HRESULT put_Foreground(int32_t Value) override;
  // Each style pair passes a member pointer to the shared GetStyle and PutStyle, so a new flag
  // needs only another pair like these.
  HRESULT get_StyleBold(int32_t* Value) override { return GetStyle(&TLzHighlighterAttributes::StyleBold, Value); }
  HRESULT put_StyleBold(int32_t Value) override { return PutStyle(&TLzHighlighterAttributes::StyleBold, Value); }
  HRESULT get_StyleItalic(int32_t* Value) override { return GetStyle(&TLzHighlighterAttributes::StyleItalic, Value); }
  HRESULT put_StyleItalic(int32_t Value) override { return PutStyle(&TLzHighlighterAttributes::StyleItalic, Value); }
  HRESULT get_StyleUnderline(int32_t* Value) override {
    return GetStyle(&TLzHighlighterAttributes::StyleUnderline, Value);
  }
  HRESULT put_StyleUnderline(int32_t Value) override {
    return PutStyle(&TLzHighlighterAttributes::StyleUnderline, Value);
  }
  HRESULT get_StyleStrikeout(int32_t* Value) override {
    return GetStyle(&TLzHighlighterAttributes::StyleStrikeout, Value);
  }
  HRESULT put_StyleStrikeout(int32_t Value) override {
    return PutStyle(&TLzHighlighterAttributes::StyleStrikeout, Value);
  }

 private:
  TLzHighlighterAttributes& Attributes() const;
  HRESULT GetStyle(bool TLzHighlighterAttributes::*Flag, int32_t* Value);
  HRESULT PutStyle(bool TLzHighlighterAttributes::*Flag, int32_t Value);

  TLzHighlighterAttributes* FAttributes;  // not owned
};

// The main object's language converter; every member is a stub.
class TLzLangConverter_AO : public TAutoObject<ILzLangConverter> {
 public:
  // Takes a share of the converter the main object holds, so either may be released first.
  explicit TLzLangConverter_AO(std::shared_ptr<TLzLangConverter> Converter)
      : TAutoObject("LzLangConverter"), FConverter(std::move(Converter)) {}

  // Getters here only clear their out-parameter; setters, ReadConfig and SaveConfig succeed
  // without doing anything.
  HRESULT get_ConfigFile(BSTR* Value) override;
  HRESULT put_ConfigFile(BSTR) override { return S_OK; }
  HRESULT ReadConfig() override { return S_OK; }
  HRESULT SaveConfig() override { return S_OK; }
  HRESULT get_fontsize(int32_t* Value) override;
  HRESULT put_fontsize(int32_t) override { return S_OK; }
  HRESULT get_fontname(BSTR* Value) override;
  HRESULT put_fontname(BSTR) override { return S_OK; }
  HRESULT get_SQLFormatKindAttrs(int32_t Index, ILzHighlighterAttributes** Value) override;

  // A raw view of the shared converter, valid while this wrapper holds its share.
  TLzLangConverter* Converter() const { return FConverter.get(); }

 private:
  // Shared with the main object, so that a wrapper outliving it stays safe.
  std::shared_ptr<TLzLangConverter> FConverter;
};

// Options members of the same kind are alike: a macro writes each from the
// member list; the few with their own behaviour are written out.
#define FMTOPT_SECOND_(a, b, ...) b
// The extra level expands the arguments first, so a defined FMTOPT_OWN_Name splits into "~, 1" and
// moves 1 into the second place.
#define FMTOPT_SECOND(...) FMTOPT_SECOND_(__VA_ARGS__)
#define FMTOPT_CAT_(a, b) a##b
// Expands both arguments before pasting, so FMTOPT_OWN(Name) is already 0 or 1 when it joins
// FMTOPT_PROP_.
#define FMTOPT_CAT(a, b) FMTOPT_CAT_(a, b)
// 1 for the properties written out below, else 0.
#define FMTOPT_OWN(Name) FMTOPT_SECOND(FMTOPT_OWN_##Name, 0, ~)
// Each property declared by hand in the class needs an entry here; without one the macro would
// also generate its getter and setter, declaring them twice.
#define FMTOPT_OWN_ConfigFile ~, 1
#define FMTOPT_OWN_MaxLengthPerLine ~, 1
#define FMTOPT_OWN_HighlightingFontname ~, 1
#define FMTOPT_OWN_HighlightingFontsize ~, 1
#define FMTOPT_OWN_QuotedCharOfEachLine ~, 1

// Dispatches on the shape word of each entry in the type library's member list; the three shapes
// below expand to nothing, so members of those shapes are declared by hand.
#define FMTOPT_MEMBER(Shape, ...) FMTOPT_MEMBER_##Shape(__VA_ARGS__)
#define FMTOPT_MEMBER_METHOD(...)
#define FMTOPT_MEMBER_METHOD_R(...)
#define FMTOPT_MEMBER_GET_I(...)
// Dispid is unused; the property goes to FMTOPT_PROP_1, which emits nothing, or FMTOPT_PROP_0,
// which emits members by type.
#define FMTOPT_MEMBER_PROP(Name, Dispid, T) FMTOPT_CAT(FMTOPT_PROP_, FMTOPT_OWN(Name))(Name, T)
#define FMTOPT_PROP_1(Name, T)
// T is BSTR, BOOL, I4 or E(Enum); for E(X), pasting gives FMTOPT_KIND_E(X)(Name), which rescans to
// FMTOPT_KIND_ENUM(Name).
#define FMTOPT_PROP_0(Name, T) FMTOPT_KIND_##T(Name)
// Each generated property needs a field of the same name on the options type and a Set-prefixed
// setter; the getter reads the field directly.
#define FMTOPT_KIND_BSTR(Name)                                                          \
  HRESULT get_##Name(BSTR* v) override {                                                \
    return SafeCall([&] { ClearOut(v); *v = ToBstr(GlobalFmtOpt->Name); });           \
  }                                                                                     \
  HRESULT put_##Name(BSTR v) override {                                                 \
    return SafeCall([&] { GlobalFmtOpt->Set##Name(FromBstr(v)); });                   \
  }
// Any nonzero VARIANT_BOOL is stored as true.
#define FMTOPT_KIND_BOOL(Name)                                                          \
  HRESULT get_##Name(VARIANT_BOOL* v) override {                                        \
    return SafeCall([&] { ClearOut(v); *v = ToVariantBool(GlobalFmtOpt->Name); });    \
  }                                                                                     \
  HRESULT put_##Name(VARIANT_BOOL v) override {                                         \
    return SafeCall([&] { GlobalFmtOpt->Set##Name(v != 0); });                         \
  }
// The value reaches the setter unchanged; any range rule is the setter's.
#define FMTOPT_KIND_I4(Name)                                                            \
  HRESULT get_##Name(int32_t* v) override {                                             \
    return SafeCall([&] { ClearOut(v); *v = GlobalFmtOpt->Name; });                    \
  }                                                                                     \
  HRESULT put_##Name(int32_t v) override {                                              \
    return SafeCall([&] { GlobalFmtOpt->Set##Name(v); });                              \
  }
// Enumerations: the low byte is stored, without a range check.
#define FMTOPT_KIND_E(Enum) FMTOPT_KIND_ENUM
// The value is cut to its low byte and cast to the field's own enum type, found by stripping
// reference and const from decltype: 260 (0x104) stores 4.
#define FMTOPT_KIND_ENUM(Name)                                                          \
  HRESULT get_##Name(int32_t* v) override {                                             \
    return SafeCall([&] { ClearOut(v); *v = static_cast<int32_t>(GlobalFmtOpt->Name); }); \
  }                                                                                     \
  HRESULT put_##Name(int32_t v) override {                                              \
    return SafeCall([&] {                                                               \
      GlobalFmtOpt->Set##Name(                                                          \
          static_cast<std::remove_cvref_t<decltype(GlobalFmtOpt->Name)>>(static_cast<uint8_t>(v))); \
    });                                                                                 \
  }

// The options object: no state of its own, every member acts on GlobalFmtOpt.
class TLzFmtOpt_Com : public TAutoObject<ILzFmtOpt> {
 public:
  TLzFmtOpt_Com() : TAutoObject("LzFmtOpt") {}

  // Emits a getter and setter for each PROP entry whose name has no FMTOPT_OWN_ entry; the
  // hand-written members follow.
  TESSARO_TLB_MEMBERS_ILzFmtOpt(FMTOPT_MEMBER)

  HRESULT get_ConfigFile(BSTR* Value) override;
  HRESULT put_ConfigFile(BSTR Value) override;
  HRESULT get_MaxLengthPerLine(int32_t* Value) override;
  HRESULT put_MaxLengthPerLine(int32_t Value) override;
  HRESULT get_HighlightingFontname(BSTR* Value) override;
  HRESULT put_HighlightingFontname(BSTR Value) override;
  HRESULT get_HighlightingFontsize(int32_t* Value) override;
  HRESULT put_HighlightingFontsize(int32_t Value) override;
  HRESULT get_QuotedCharOfEachLine(BSTR* Value) override;
  HRESULT put_QuotedCharOfEachLine(BSTR Value) override;

  HRESULT ReadConfig(int32_t* Value) override;
  HRESULT SaveConfig(int32_t* Value) override;
  HRESULT QuickSetAllAlignStyle() override;
  HRESULT QuickSetAllAlignOption() override;
  HRESULT get_HighlightingElements(int32_t Index, ILzHighlighterAttributes** Value) override;
};
