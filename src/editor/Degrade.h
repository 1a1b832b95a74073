#pragma once
// The editor's background: a vertical gradient from white through red to black.

class QWidget;

// Paints the gradient over the whole window; call it from the window's paintEvent.
void Dégradé(QWidget& forme);
