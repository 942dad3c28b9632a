/*
 * Implements the members of the options object, the highlight-attribute wrapper and the
 * language-converter wrapper. Each member runs inside SafeCall, and each getter clears its
 * out-parameter before filling it. The options object keeps no state: it reads and writes
 * GlobalFmtOpt, so all its instances share one set of options, and the attribute wrappers it hands
 * out point into that global's element array. An attribute wrapper made by the language converter
 * is bound to null, so all its members throw through Attributes().
 */
#include "com/colzfmtopt.h"

#include "core/highlighter.h"
#include "platform/codepage.h"

// ---------------------------------------------------------------- highlight attribute

TLzHighlighterAttributes& TLzHighlighterAttributes_AO::Attributes() const {
  // Throwing here, inside each member's SafeCall, makes a call on an unbound wrapper fail instead
  // of dereferencing null.
  if (FAttributes == nullptr) throw ETessaroError(u"The highlight attribute object is bound to no attribute");
  return *FAttributes;
}

HRESULT TLzHighlighterAttributes_AO::SetForegroundInRGB(BSTR color) {
  return SafeCall([&] {
    // The colour text passes through the ANSI code page, as a stored name would.
    Attributes().SetForegroundInRGB(AnsiToWide(WideToAnsi(BstrView(color))));
  });
}

HRESULT TLzHighlighterAttributes_AO::get_Foreground(int32_t* Value) {
  return SafeCall([&] {
    ClearOut(Value);
    *Value = Attributes().Foreground;
  });
}

HRESULT TLzHighlighterAttributes_AO::put_Foreground(int32_t Value) {
  return SafeCall([&] { Attributes().SetForeground(Value); });
}

// Reads whichever bool field the member pointer names: a set StyleBold gives 1, a clear one gives
// 0.
HRESULT TLzHighlighterAttributes_AO::GetStyle(bool TLzHighlighterAttributes::*Flag, int32_t* Value) {
  return SafeCall([&] {
    ClearOut(Value);
    *Value = Attributes().*Flag ? 1 : 0;
  });
}

// Any nonzero value sets the flag, so 1, 2 and VARIANT_TRUE (-1) all turn it on.
HRESULT TLzHighlighterAttributes_AO::PutStyle(bool TLzHighlighterAttributes::*Flag, int32_t Value) {
  return SafeCall([&] { Attributes().*Flag = Value != 0; });
}

// ---------------------------------------------------------------- language converter

HRESULT TLzLangConverter_AO::get_ConfigFile(BSTR* Value) { return SafeCall([&] { ClearOut(Value); }); }

HRESULT TLzLangConverter_AO::get_fontsize(int32_t* Value) { return SafeCall([&] { ClearOut(Value); }); }

HRESULT TLzLangConverter_AO::get_fontname(BSTR* Value) { return SafeCall([&] { ClearOut(Value); }); }

// The index is ignored, and the wrapper is bound to no attribute, so each of its members fails.
HRESULT TLzLangConverter_AO::get_SQLFormatKindAttrs(int32_t, ILzHighlighterAttributes** Value) {
  return SafeCall([&] {
    ClearOut(Value);
    *Value = NewWrapper<TLzHighlighterAttributes_AO, ILzHighlighterAttributes>(nullptr);
  });
}

// ---------------------------------------------------------------- options

HRESULT TLzFmtOpt_Com::get_ConfigFile(BSTR* Value) {
  return SafeCall([&] {
    ClearOut(Value);
    *Value = ToBstr(GlobalFmtOpt->ConfigFile);
  });
}

HRESULT TLzFmtOpt_Com::put_ConfigFile(BSTR Value) {
  return SafeCall([&] { GlobalFmtOpt->ConfigFile = FromBstr(Value); });
}

// Forwards to the LineWidth members, so both names read and write one option.
HRESULT TLzFmtOpt_Com::get_MaxLengthPerLine(int32_t* Value) { return get_LineWidth(Value); }

HRESULT TLzFmtOpt_Com::put_MaxLengthPerLine(int32_t Value) { return put_LineWidth(Value); }

// The font name is held as ANSI text, widened here and narrowed on write, so characters outside
// the code page may not survive a round trip.
HRESULT TLzFmtOpt_Com::get_HighlightingFontname(BSTR* Value) {
  return SafeCall([&] {
    ClearOut(Value);
    *Value = ToBstr(AnsiToWide(GlobalFmtOpt->HighlightingFontname));
  });
}

HRESULT TLzFmtOpt_Com::put_HighlightingFontname(BSTR Value) {
  return SafeCall([&] { GlobalFmtOpt->SetHighlightingFontname(WideToAnsi(BstrView(Value))); });
}

HRESULT TLzFmtOpt_Com::get_HighlightingFontsize(int32_t* Value) {
  return SafeCall([&] {
    ClearOut(Value);
    *Value = GlobalFmtOpt->HighlightingFontsize;
  });
}

HRESULT TLzFmtOpt_Com::put_HighlightingFontsize(int32_t Value) {
  return SafeCall([&] { GlobalFmtOpt->SetHighlightingFontsize(Value); });
}

HRESULT TLzFmtOpt_Com::get_QuotedCharOfEachLine(BSTR* Value) {
  return SafeCall([&] {
    ClearOut(Value);
    *Value = SysAllocString(WideStringView(&GlobalFmtOpt->QuotedCharOfEachLine, 1));
  });
}

// Only the first character is kept: "abc" stores 'a', and an empty string stores '\0'.
HRESULT TLzFmtOpt_Com::put_QuotedCharOfEachLine(BSTR Value) {
  return SafeCall([&] {
    const WideStringView text = BstrView(Value);
    GlobalFmtOpt->SetQuotedCharOfEachLine(text.empty() ? u'\0' : text.front());
  });
}

// Returns the result of the options' own ReadConfig unchanged.
HRESULT TLzFmtOpt_Com::ReadConfig(int32_t* Value) {
  return SafeCall([&] {
    ClearOut(Value);
    *Value = GlobalFmtOpt->ReadConfig();
  });
}

HRESULT TLzFmtOpt_Com::SaveConfig(int32_t* Value) {
  return SafeCall([&] {
    ClearOut(Value);
    *Value = GlobalFmtOpt->SaveConfig();
  });
}

HRESULT TLzFmtOpt_Com::QuickSetAllAlignStyle() {
  return SafeCall([&] { GlobalFmtOpt->QuickSetAllAlignStyle(); });
}

HRESULT TLzFmtOpt_Com::QuickSetAllAlignOption() {
  return SafeCall([&] { GlobalFmtOpt->QuickSetAllAlignOption(); });
}

HRESULT TLzFmtOpt_Com::get_HighlightingElements(int32_t Index, ILzHighlighterAttributes** Value) {
  return SafeCall([&] {
    ClearOut(Value);
    // The low byte names the element; there are attributes for 0..33 only:
    // the type library's 33 elements and the user-customized one after them.
    const uint8_t element = static_cast<uint8_t>(Index);
    // Only the low byte is checked: 289 (0x121) reaches element 33, while -1 becomes 255 and is
    // rejected.
    if (element >= HighlightingElementCount)
      throw EOleSysError(E_INVALIDARG, u"Highlighting element " + Utf8ToWide(std::to_string(element)) +
                                           u" does not exist (0..32, and 33 for sfkUserCustomized)");
    *Value = NewWrapper<TLzHighlighterAttributes_AO, ILzHighlighterAttributes>(
        &GlobalFmtOpt->HighlightingElements[element]);
  });
}
