#pragma once
// The schematic symbols: junction dot, ground bar, inductor, capacitor and resistor (horizontal
// and vertical) and operational amplifier, drawn on the picture at once in the caller's pen.

namespace tombax::designer {

// Junction dot centred on (x, y); leaves the brush black.
void Uzel(int x, int y);
// Ground bar 3 pixels thick from x-9 to x+9 on row y; leaves the brush white and the pen 1 pixel
// wide, whatever width it had.
void Zem(int x, int y);

// The element symbols draw a wire from their terminal (x, y) with the element in its middle and
// the label "L", "C" or "R" followed by the index n. They leave the brush white and return the
// far terminal, where the wire continues: x+50 for the horizontal forms, y+50 for the vertical
// ones (y+40 for the vertical capacitor).

// Inductor: three humps above a horizontal wire.
int Civka_Vod(int n, int x, int y);
// Inductor: three humps to the right of a vertical wire.
int Civka_Svis(int n, int x, int y);
// Capacitor: two plates 4 pixels thick with a 3-pixel gap across a horizontal wire.
int Kond_Vod(int n, int x, int y);
// Capacitor on a vertical wire, 40 pixels long.
int Kond_Svis(int n, int x, int y);
// Resistor: a white body 30 by 10 on a horizontal wire, labelled below it.
int Odpor_Vod(int n, int x, int y);
// Resistor: a white body 10 by 30 on a vertical wire, labelled left of it.
int Odpor_Svis(int n, int x, int y);
// Operational amplifier: a triangle pointing right from input (x, y) to output (x+60, y) with
// "+A" inside and "[n]" above; returns x+60.
int Zesilovac(int n, int x, int y);

}  // namespace tombax::designer
