#pragma once
// The key codes the list's handlers test, as Windows numbers them.

namespace CodeTouche {

// 13 Enter, 37 to 40 the arrows (left, up, right, down), the code of a digit or letter key;
// 0 for any other key.
int depuisQt(int touche);

} // namespace CodeTouche
