// The scanner that tests/core/lexgentest.l describes, for the generator's tests.
#pragma once

#include "core/lzlexlib.h"

class TLzLexgenTestLexer : public TLzCustomLexer {
 public:
  int32_t Scan() override;
  // Generated from lexgentest.l.
  void RunScanAction(int32_t Rule);
  bool RunEofAction(int32_t Condition);
};
