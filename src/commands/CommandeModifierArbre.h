#pragma once
// The Options menu entry that explains how the tree is customised.

void mnuModifier_Click();
