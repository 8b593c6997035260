#pragma once
// Every value of one filter design: option codes, orders, the tolerance values and what is
// derived from them, the synthesis arrays and the active solver's working set.
// The window's handlers write it, the synthesis and drawing routines read it.

#include <array>
#include <cstdint>
#include <string>

namespace tombax {

// Fifteen doubles, indices 0..14; each user names the indices it uses.
using Vektor = std::array<double, 15>;
// Fifteen Vektor rows, indexed row first.
using Matice = std::array<Vektor, 15>;

struct DesignState {
  // Option codes.
  char Typ = 0;        // 'P' passive, 'A' active
  char Druh = 0;       // 'D' low pass, 'H' high pass, 'P' band pass, 'Z' band reject
  char Aprox = 0;      // 'C' Tchebychev, 'B' Butterworth
  char Topologie = 0;  // 'P' Pi, 'T' T; during an active design 'C' or 'R' (uniform element)
  char Posledni = 0;   // last design action: 'K' check, 'S' start

  // Orders and counts.
  std::int32_t Stupen = 0;      // filter order in use
  std::int32_t Min_Stupen = 0;  // minimum order of the last clean check
  std::int32_t Max_Stupen = 0;  // highest order allowed: 9 passive, 6 active
  std::int32_t Pocet_OZ = 0;    // number of op-amp stages, 1..3

  // Tolerance values (see the check for the three stages of Bmax and Bmin) and derived values.
  double Bmax = 0;
  double Bmin = 0;
  double Bmax_Zadane = 0;  // B max in dB exactly as read by the last check (negative)
  double F1 = 0;
  double F2 = 0;
  double F3 = 0;
  double F4 = 0;
  double F0_Kvadrat = 0;   // centre frequency squared of band filters
  double Sirka_Pasma = 0;  // bandwidth of band filters
  double F_Mezni = 0;      // edge frequency of low and high pass
  double Omega_S = 0;      // normalised stop-band edge
  double R_Zdroj = 0;      // passive: source resistance in ohms; active: amplification
  double R_Zatez = 0;      // passive: load resistance; active: first uniform value

  // Synthesis arrays.
  Vektor Prototyp{};        // prototype g-values, or active target coefficients c0..cN
  Vektor Sigma{};           // real parts of the poles
  Vektor Modul2{};          // squared pole magnitudes
  Vektor Stejne_Hodnoty{};  // uniform values relative to the first
  Vektor X_Akt{};           // normalised element values solved for
  Vektor Koef_Kaskady{};    // cascade coefficients, then residuals
  Matice Soustava{};        // Newton system: Jacobian in columns 1..N, right side in N+1

  // Active solver.
  double Max_Krok = 0;       // largest relative change per Newton step
  double Presnost = 0;       // convergence limit on Max_Zmena
  double Krok_Derivace = 0;  // relative step of the difference quotients
  double Max_Zmena = 0;      // largest relative change of the last step
  std::int32_t Pocet_Iteraci = 0;
  std::int32_t Singularni = 0;
  std::uint8_t Bez_Reseni = 0;  // 1 when the active design found no solution

  // Texts and picture export.
  std::string Jednotka_f;  // "Hz", "kHz" or "MHz"
  std::string Jednotka_R;  // "kΩ" or "MΩ"
  std::string Jednotka_C;  // "nF" or "µF"
  std::string Text_Bmax;   // labels of the tolerance scheme
  std::string Text_Bmin;
  std::string Text_f1;
  std::string Text_f2;
  std::string Text_f3;
  std::string Text_f4;
  std::uint16_t Cislo_Obr = 0;  // number of the next saved picture
  std::string Predpona;         // file-name prefix of the picture being saved

  // Working values shared by the synthesis routines.
  std::int32_t Pocet_Sekci = 0;  // number of pole entries, 1..3
  char Stejny_Prvek = 0;         // uniform element as it enters the cascade polynomial
  double Tlumeni = 0;            // damping factor of the last Newton step
  double Epsilon = 0;            // Butterworth ripple factor of the passive scaling
  Vektor Cheb_a{};               // Tchebychev coefficients a_k of the passive prototype
  Vektor Cheb_b{};               // Tchebychev coefficients b_k

  // Drawing cursor of the ladder and cascade schematics, in picture pixels.
  std::int32_t Kurzor_X = 0;
  std::int32_t Kurzor_Y = 0;
};

}  // namespace tombax
