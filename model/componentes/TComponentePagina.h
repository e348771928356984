#pragma once
#include "model/propriedades/TObjetoBase.h"
#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/Geometria.h"
#include "platform/Registro.h"
#include <memory>
#include <vector>

// Base of everything that lies on a comic page (the page itself, pictures, panels, outlines, texts,
// arrows, balloons).
//
// For the writers of the subclasses:
// - Records live in `<Class>Registros.cpp`, apart from behaviour and drawing. `SalvaArquivo` and
//   `CarregaArquivo22/21/20/11/10` are overridden by calling the base first (it writes/reads the base
//   block and, for 2.x, the children) and then writing/reading the class's own data in the same
//   version's layout; a part or child is read with `CarregaArquivo(arquivo, versao)`, the one place
//   that picks a reader by version. The base readers end with Redesenhar set and Modificado cleared;
//   an override that sets values through the setters must clear Modificado again at its end
//   (`LimpaModificadoProprio()`). Readers catch nothing: the book reader's one error boundary
//   (`FronteiraLeituraLivro`) turns whatever they raise into the load failure. Checks for hostile
//   bytes are in model/componentes/RegistrosComponente.h (`ConfereTamanho`, `ConfereExtensao`,
//   `ConfereDPI`, `ConfereQuantidade`, `ConferePosicao`, `ConfereReal`, `TGuardaAninhamento`). What a
//   setter stores or a part derives must stay inside what these checks accept (`LimitaPosicao`,
//   `LimitaExtensao`), so that every book written reads back.
// - `NomeClasse()` gives the declared class name ("TBalao"), written before each child record;
//   `Clona()` is normally `auto c = std::make_unique<TX>(); c->CopiaDe(this, true); return c;`.
// - Children: the component owns its children (`std::unique_ptr`) and frees them with itself.
//   `GetFilho(i)` gives a pointer that does not own; `AdicionaFilho(unique_ptr)` takes a component the
//   caller owns, `TransfereFilho(f)` moves one from its parent here, `RemoveFilho(f)` hands ownership
//   back to the caller without unparenting f. Nothing outside the tree should keep a raw pointer to a
//   component across a user action: hold a `TAlcaComponente` and resolve it against the tree.
// - Limits: the tree never holds what the reader would refuse (RegistrosComponente.h): at most
//   QuantidadeMaximaRegistro children per component and ProfundidadeMaximaRegistro levels of records
//   from the top-level component (a page is level 1). AdicionaFilho and TransfereFilho refuse more, and
//   SalvaArquivo raises the write error (`FalhaAoGravar`) rather than write what would not load.
// - Flags: pixel setters SetLargura/SetAltura, unit setters SetLarguraUnidade/SetAlturaUnidade, SetCor,
//   SetPai, SetDPI, EnviaParaTras/TrazParaFrente (when they move something) set Modificado and
//   Redesenhar. SetEsquerda/SetTopo, SetEsquerdaUnidade/SetTopoUnidade, SetUnidade, SetNome,
//   AdicionaFilho, RemoveFilho set Modificado only. MarcaRedesenhar and Invalida set Redesenhar only.
//   Every setter compares first and does nothing for an unchanged value. A subclass setter of a saved
//   value follows the same rule through `AlteraValor` (a value it keeps) or `EncaminhaValor` (a value
//   a part keeps), which compare, store, and set Modificado and Redesenhar.
class TComponentePagina : public TObjetoBase {
public:
    TComponentePagina();
    ~TComponentePagina() override;

    // The declared class name, as written before a child's record ("TPagina", "TBalao", ...).
    virtual QString NomeClasse() const = 0;

    // Identity for the editor's handles: unique for the whole run, never reused, not copied by CopiaDe
    // or Clona (a clone is another component).
    uint64_t GetId() const { return m_id; }

    // --- virtual slots ---
    void OcultaPropriedadesBasicas() override;
    // 0: drawn from the cache; 2: drawn directly on the target canvas.
    virtual int ModoDesenho() const = 0;
    // A new 24-bit Largura x Altura bitmap filled with GetCorFundo; subclasses draw their content on it.
    virtual std::unique_ptr<TBitmap> CriaBitmap();
    // True when pixels of GetCorFundo are left unpainted when the cache is drawn.
    virtual bool Transparente() const = 0;
    // Drawing of mode-2 components; nothing here.
    virtual void DesenhaDireto(TCanvas& canvas);
    // Pixel fields from the unit values (nothing in Pixels). Sets no flag.
    virtual void AtualizaPixels();
    // Unit values from the pixel fields, then AjustaCasasDecimais.
    virtual void AtualizaUnidades();
    // 0 decimals in Pixels, 2 in any other unit, for the four geometry items.
    virtual void AjustaCasasDecimais();
    // Outline view of the editor.
    virtual void DesenhaContorno(TCanvas& canvas);
    // Writes the record of the current book version (2.2).
    virtual void SalvaArquivo(TGravadorArquivo& arquivo);
    // Reads a record of book version 22, 21, 20, 11 or 10 (the version times ten) with that version's
    // reader below: the one place that picks a reader by version.
    void CarregaArquivo(TLeitorArquivo& arquivo, int versao);
    virtual void CarregaArquivo22(TLeitorArquivo& arquivo);
    virtual void CarregaArquivo21(TLeitorArquivo& arquivo);
    virtual void CarregaArquivo20(TLeitorArquivo& arquivo);
    virtual void CarregaArquivo11(TLeitorArquivo& arquivo);
    virtual void CarregaArquivo10(TLeitorArquivo& arquivo);
    // A new bitmap copy of the rendering (null when nothing is rendered); the caller owns it.
    virtual std::unique_ptr<TBitmap> ObtemBitmap(bool desenhaFilhos, bool suaviza);
    // Copies colour, DPI, unit, geometry in the unit, name and parent pointer of `origem`; with
    // copiaFilhos, replaces the children by clones of origem's, each keeping its own unit and DPI.
    virtual void CopiaDe(const TComponentePagina* origem, bool copiaFilhos);
    // Drops the cache of this component and of all descendants.
    virtual void Invalida();
    // Frees this component's cached rendering alone, to save memory; the next rendering makes it again.
    // Children and what a subclass keeps beside the cache (a decoded picture) stay.
    void LiberaCache();
    // A new component of the same class with the same settings and cloned children.
    virtual std::unique_ptr<TComponentePagina> Clona() const = 0;
    // Scales position and size, then every child.
    virtual void Escala(long double fatorX, long double fatorY);
    // Fixes the line breaks of every text in the subtree at its current size, so that scaled afterwards
    // it draws the same lines (see ClonaParaDesenho). Here: the children's.
    virtual void FixaLeiauteTexto();

    // --- dynamic operations ---
    // (Esquerda, Topo, Esquerda + Largura, Topo + Altura) in the parent's client coordinates.
    virtual TRect GetRetangulo() const;
    // The key colour of the cache.
    virtual TColor GetCorFundo() const;
    virtual bool PrecisaRedesenhar() const;
    // (0, 0, Largura, Altura): children are placed relative to its top-left corner and clipped to it.
    virtual TRect GetAreaCliente() const;

    // --- geometry in pixels ---
    int GetEsquerda() const { return Esquerda; }
    int GetTopo() const { return Topo; }
    int GetLargura() const { return Largura; }
    int GetAltura() const { return Altura; }
    void SetEsquerda(int v);
    void SetTopo(int v);
    void SetLargura(int v); // negative gives 0
    void SetAltura(int v); // negative gives 0

    // --- geometry in the unit ---
    long double GetEsquerdaUnidade() const;
    long double GetTopoUnidade() const;
    long double GetLarguraUnidade() const;
    long double GetAlturaUnidade() const;
    void SetEsquerdaUnidade(long double v);
    void SetTopoUnidade(long double v);
    void SetLarguraUnidade(long double v); // negative gives 0
    void SetAlturaUnidade(long double v); // negative gives 0

    // --- unit, resolution, colour, parent, name ---
    int GetUnidade() const;
    void SetUnidade(int indice);
    int GetDPI() const;
    // Rescales the subtree by new / old DPI when this component is measured in a physical unit. Values
    // below 1 are refused (ignored).
    void SetDPI(int dpi);
    TColor GetCor() const;
    void SetCor(TColor cor);
    TComponentePagina* GetPai() const { return Pai; }
    // Only the pointer: no child list is touched.
    void SetPai(TComponentePagina* pai);
    // Marks the component modified when the name changes.
    void SetNome(const QString& nome) override;

    // --- tree ---
    int QuantidadeFilhos() const { return int(Filhos.size()); }
    // Not owning: valid while the child stays in this component.
    TComponentePagina* GetFilho(int i) const { return Filhos.at(size_t(i)).get(); }
    int IndiceFilho(const TComponentePagina* f) const; // -1 when not a child
    // Takes ownership of f, appends it on top and gives it this component's unit and DPI; gives f.
    // f's position is taken as it stands, in this component's client coordinates, whatever f's parent
    // pointer says: f's old parent is never looked at (a clipboard clone outlives its source). So a
    // clone or copy whose parent pointer is already this component (as Clona and CopiaDe leave it) is
    // taken in like a loose one, at the same place as its original. Refused, giving null and freeing
    // f, when f contains this component or when the reader would refuse the result (a
    // (QuantidadeMaximaRegistro + 1)th child, or more than ProfundidadeMaximaRegistro levels).
    TComponentePagina* AdicionaFilho(std::unique_ptr<TComponentePagina> f);
    // Moves f, a child of another component, here, keeping it where it is on the page: its position
    // goes from the old parent's client area to this one's. True when f is here afterwards (also when
    // it already was); false, changing nothing, when f has no parent holding it or for the refusals of
    // AdicionaFilho.
    bool TransfereFilho(TComponentePagina* f);
    // Takes f out of the children; f keeps its parent pointer and the caller owns it. Null when f was
    // not a child (then nothing changes).
    std::unique_ptr<TComponentePagina> RemoveFilho(TComponentePagina* f);
    // The level of this component's record when its top-level component is written: 1 for a component
    // without a parent.
    int NivelRegistro() const;
    // Levels of records this component and its descendants take: 1 without children.
    int NiveisSubarvore() const;
    // True when f could be added here (see AdicionaFilho).
    bool AceitaFilho(const TComponentePagina& f) const;
    void EnviaParaTras(TComponentePagina* f);
    void TrazParaFrente(TComponentePagina* f);
    // True for this component and its descendants.
    bool Contem(const TComponentePagina* c) const;
    // Top-left corner in the coordinates of the top-level component's canvas.
    TPoint GetPosicaoAbsoluta() const;
    int GetXCliente() const;
    int GetYCliente() const;

    // --- drawing ---
    void Desenha(TCanvas& canvas, bool desenhaFilhos);
    // Content mode (contorno false) draws each child's bitmap clipped to the client area; outline mode
    // draws the clipped rectangles with the canvas's pen.
    void DesenhaFilhos(TCanvas& canvas, bool contorno);
    void MarcaRedesenhar() { Redesenhar = true; }
    bool GetPrecisaRedesenhar() const { return Redesenhar; }
    // A clone to be rendered at another size (scaled, or given another resolution): its texts keep the
    // lines they have at this size, so that every size shows the same lines.
    std::unique_ptr<TComponentePagina> ClonaParaDesenho() const;
    // Rendering of a resized clone; the component is untouched. The caller owns the bitmap.
    std::unique_ptr<TBitmap> GeraBitmap(int largura, int altura, bool desenhaFilhos, bool suaviza) const;
    std::unique_ptr<TBitmap> GeraBitmapEscala(
        bool desenhaFilhos, bool suaviza, long double fatorX, long double fatorY) const;
    const TBitmap* GetCache() const { return Cache.get(); }

    // --- sizing ---
    // A negative size takes the other axis's factor; both negative do nothing; an axis whose current
    // size is 0 keeps its size and position.
    void Redimensiona(int largura, int altura);

    // --- persistence ---
    bool GetModificado() const { return Modificado; }
    // Clears Modificado on this component and all descendants.
    void LimpaModificado();
    // Puts back the flag as it was before a save that failed (SalvaArquivo clears it as it writes).
    void RestauraModificado(bool modificado) { Modificado = modificado; }

    // The items every component has.
    TPropertyColor* GetPropCor() const { return PropCor; }
    TPropertyList* GetPropUnidade() const { return PropUnidade; }
    TPropertyInteger* GetPropDPI() const { return PropDPI; }
    TPropertyReal* GetPropLargura() const { return PropLargura; }
    TPropertyReal* GetPropAltura() const { return PropAltura; }
    TPropertyReal* GetPropEsquerda() const { return PropEsquerda; }
    TPropertyReal* GetPropTopo() const { return PropTopo; }

protected:
    // What the readers accept, so that whatever is set is written back in a form that loads again: a
    // position within the readers' bound, a side no longer than a bitmap of this class may be (with the
    // other side as it is), or the span a component drawn straight on the canvas may have.
    int LimitaPosicaoPixels(int64_t v) const;
    int LimitaLado(int64_t v, int64_t outroLado) const;
    void MarcaModificado() { Modificado = true; }
    void LimpaModificadoProprio() { Modificado = false; }
    // The one rule of a setter, for a value this component keeps itself: nothing for an unchanged
    // value; else store it and mark the component modified and to be redrawn. True when it changed.
    template <class T> bool AlteraValor(T& campo, const T& valor)
    {
        if (campo == valor)
            return false;
        campo = valor;
        Modificado = true;
        Redesenhar = true;
        return true;
    }
    // The same rule for a value kept by a part (a balloon's outline or text, a panel's frame or
    // picture): nothing when the part already holds it; else the part stores it, and when the part's
    // value did change (a part may refuse or limit a value) this component is marked modified and to
    // be redrawn. True when it changed.
    template <class Parte, class Obtem, class Define, class T>
    bool EncaminhaValor(Parte& parte, Obtem obtem, Define define, const T& valor)
    {
        const auto antes = (parte.*obtem)();
        if (antes == valor)
            return false;
        (parte.*define)(valor);
        if ((parte.*obtem)() == antes)
            return false;
        Modificado = true;
        Redesenhar = true;
        return true;
    }
    // Base block and children of a 2.x record (versao 22, 21 or 20); the children are read with the
    // same version's reader.
    void CarregaBase2x(TLeitorArquivo& arquivo, int versao);
    // The 20-byte block of versions 1.x.
    void CarregaBase1x(TLeitorArquivo& arquivo);
    // A width and height read from the base block: a bitmap's size, or for a component drawn straight on
    // the canvas (mode 2) a span of positions.
    void ConfereTamanhoLido(int64_t largura, int64_t altura) const;
    // Frees every child and empties the list.
    void LiberaFilhos();

    TComponentePagina* Pai = nullptr;
    std::unique_ptr<TBitmap> Cache;
    std::vector<std::unique_ptr<TComponentePagina>> Filhos;
    int Esquerda = 0;
    int Topo = 0;
    int Largura = 0;
    int Altura = 0;
    TPropertyColor* PropCor;
    TPropertyList* PropUnidade;
    TPropertyInteger* PropDPI;
    TPropertyReal* PropLargura;
    TPropertyReal* PropAltura;
    TPropertyReal* PropEsquerda;
    TPropertyReal* PropTopo;
    bool Modificado = false;
    bool Redesenhar = true;

private:
    // DesenhaFilhos; with liberaFilhos each child's renderings are freed once it is drawn.
    void DesenhaFilhos(TCanvas& canvas, bool contorno, bool liberaFilhos);
    // The copy of the cache with the children drawn on it, made a band of rows at a time; null when a
    // child needs the plain road (drawn straight on the canvas, or cropped).
    std::unique_ptr<TBitmap> CopiaComFilhosPorFaixas();
    // ObtemBitmap for a component about to be freed: the cache itself is the result.
    std::unique_ptr<TBitmap> ObtemBitmapUnico(bool desenhaFilhos, bool suaviza);

    const uint64_t m_id;
    // The origin of the client area in the top-level canvas's coordinates.
    TPoint OrigemClienteAbsoluta() const;
    // Makes f, just appended, a child: parent pointer, position (from `antigo`'s client area when not
    // null), unit and DPI.
    void Acolhe(TComponentePagina* f, TComponentePagina* antigo);
    // Appends the clone of a child as CopiaDe copies it: unit, resolution and place as they are. Refused
    // (null, f freed) as AdicionaFilho refuses.
    TComponentePagina* AdicionaCopia(std::unique_ptr<TComponentePagina> f);
};
