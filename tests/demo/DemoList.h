// The class-library window's list: a TStringList that reports its selection
// ("List select ROW TEXT", or "List select none").
#pragma once

#include "lists/TStringList.h"

class DemoList : public TStringList {
public:
    void SelectionChanged() override;
};
