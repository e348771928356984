#pragma once

class TListaElementos;

// The built-in irregular outlines, held as custom drawings so that they render at any size like a
// user's outline. Each routine empties the drawing and fills it with its fixed elements, in drawing
// order (the fill seed last, so that it fills the closed outline drawn before it). Nothing else of the
// drawing (name, grid) is touched.

// "Grito!": a spiky shout outline of forty lines, filled.
void CriaPoligonoGrito(TListaElementos& desenho);
// "Grito 2!": eight separate curved strokes around the text, open between them and not filled.
void CriaPoligonoGrito2(TListaElementos& desenho);
// "Anúncio": a rounded sign with pointed corners, filled.
void CriaPoligonoAnuncio(TListaElementos& desenho);
