#pragma once
#include "model/comum/ExcecoesVinhetarium.h"
#include "platform/Registro.h"
#include <algorithm>
#include <cstdint>
#include <exception>
#include <utility>

// Layout of the base block of a component record, and the checks every record reader applies to the
// bytes it reads. A reader trusts nothing: each check raises EVinhetariumFalhaAoCarregar.

// Version 2.2 and 2.1 base block: 284 bytes.
namespace BaseBloco22 {
constexpr int Tamanho = 284;
constexpr int Cor = 0;
constexpr int Esquerda = 4;
constexpr int Topo = 8;
constexpr int Largura = 12;
constexpr int Altura = 16;
constexpr int QuantidadeFilhos = 20;
constexpr int Unidade = 24;
constexpr int Nome = 28; // string[255]
} // namespace BaseBloco22

// Version 2.0 base block: 280 bytes, without the unit.
namespace BaseBloco20 {
constexpr int Tamanho = 280;
constexpr int Cor = 0;
constexpr int Esquerda = 4;
constexpr int Topo = 8;
constexpr int Largura = 12;
constexpr int Altura = 16;
constexpr int QuantidadeFilhos = 20;
constexpr int Nome = 24; // string[255]
} // namespace BaseBloco20

// Version 1.1 and 1.0 base block: 20 bytes, bounds instead of a size.
namespace BaseBloco1x {
constexpr int Tamanho = 20;
constexpr int Cor = 0;
constexpr int Esquerda = 4;
constexpr int Topo = 8;
constexpr int Direita = 12;
constexpr int Base = 16;
} // namespace BaseBloco1x

constexpr int TamanhoNomeComponente = 255; // string[255] of names and class names
// A string[255] field of a record (names, file names, folders, tags).
constexpr int TamanhoTextoRegistro = 255;

// The one reader of a string[255] field; a length byte over 255 raises, and the book reader's boundary
// makes that the load failure.
inline QString LeTexto(const TRegistro& registro, int deslocamento)
{
    return registro.String(deslocamento, TamanhoTextoRegistro);
}

// More children, points or entries than any real book holds.
constexpr int32_t QuantidadeMaximaRegistro = 100000;
// Deeper nesting of component records than any real book reaches.
constexpr int ProfundidadeMaximaRegistro = 64;
// Positions beyond this many pixels from the parent cannot come from a real book; keeping them bounded
// keeps every sum of coordinates inside 32 bits.
constexpr int32_t PosicaoMaximaRegistro = 1 << 20;
// The box of a component drawn straight on the target canvas (an arrow, whose box is the span of its
// points; a text, whose box may follow its lines) is never made into a bitmap of its own: it may reach
// from one end of the positions to the other, and no further.
constexpr int32_t ExtensaoMaximaRegistro = 2 * PosicaoMaximaRegistro;

// Values the model derives or the user types are kept inside what the readers accept, so that whatever
// is written reads back.
constexpr int32_t LimitaPosicao(int64_t v)
{
    return int32_t(std::clamp<int64_t>(v, -PosicaoMaximaRegistro, PosicaoMaximaRegistro));
}
constexpr int32_t LimitaExtensao(int64_t v)
{
    return int32_t(std::clamp<int64_t>(v, 0, ExtensaoMaximaRegistro));
}

// Raises EVinhetariumFalhaAoCarregar.
[[noreturn]] void FalhaAoCarregar();
// Raises the write error (EInOutError ErroDeEscrita): a writer met something the reader would refuse,
// so the save must fail rather than report success for a file that does not load.
[[noreturn]] void FalhaAoGravar();
// The one error boundary of the book reader: whatever goes wrong inside `leitura` (a read past the end,
// a string longer than its field, a damaged field, an unknown class, a memory failure) ends it with
// EVinhetariumFalhaAoCarregar; the book's own file errors pass as they are. The record readers below
// it raise what they meet and catch nothing.
template <class Leitura> void FronteiraLeituraLivro(Leitura&& leitura)
{
    try {
        std::forward<Leitura>(leitura)();
    } catch (const EVinhetariumArquivo&) {
        throw;
    } catch (const std::exception&) {
        FalhaAoCarregar();
    }
}

// A real of a record: finite, else the load failure.
long double ConfereReal(long double valor);

// A width and height read from a file: negative values are allowed (the setters store them as 0), but
// no size a bitmap could not hold.
void ConfereTamanho(int64_t largura, int64_t altura);
// The size of a component drawn straight on the canvas: negative values are allowed (the setters store
// them as 0), up to ExtensaoMaximaRegistro.
void ConfereExtensao(int64_t largura, int64_t altura);
// A resolution read from a file: at least 1.
void ConfereDPI(int64_t dpi);
// A count read from a file: 0 to QuantidadeMaximaRegistro.
void ConfereQuantidade(int64_t quantidade);
// A position read from a file: within PosicaoMaximaRegistro either way.
void ConferePosicao(int64_t posicao);

// Counts the nesting of component records being read or written; past ProfundidadeMaximaRegistro
// levels the constructor raises the load failure (reading) or the write error (writing), so the writer
// refuses exactly what the reader refuses.
class TGuardaAninhamento {
public:
    enum TSentido { Leitura, Gravacao };
    explicit TGuardaAninhamento(TSentido sentido = Leitura);
    ~TGuardaAninhamento();
    TGuardaAninhamento(const TGuardaAninhamento&) = delete;
    TGuardaAninhamento& operator=(const TGuardaAninhamento&) = delete;
    // Levels open now in reading (or in writing).
    static int Profundidade(TSentido sentido = Leitura);

private:
    TSentido m_sentido;
};
