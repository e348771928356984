#include "TAlvoQPrinter.h"
#include "TextosImpressao.h"
#include "platform/Bitmap.h"
#include "platform/ExcecoesPlataforma.h"
#include <QPageLayout>
#include <QPrinter>

TAlvoQPrinter::TAlvoQPrinter(QPrinter& impressora)
    : m_impressora(impressora)
{
}

TAlvoQPrinter::~TAlvoQPrinter()
{
    AbortaTrabalho();
}

int TAlvoQPrinter::LarguraPagina() const
{
    return m_impressora.pageLayout().paintRectPixels(m_impressora.resolution()).width();
}

int TAlvoQPrinter::AlturaPagina() const
{
    return m_impressora.pageLayout().paintRectPixels(m_impressora.resolution()).height();
}

int TAlvoQPrinter::Resolucao() const
{
    return m_impressora.resolution();
}

bool TAlvoQPrinter::TrabalhoUnico() const
{
    return m_impressora.outputFormat() == QPrinter::PdfFormat;
}

void TAlvoQPrinter::DefineRetrato()
{
    m_impressora.setPageOrientation(QPageLayout::Portrait);
}

void TAlvoQPrinter::DefineCopias(int copias)
{
    m_impressora.setCopyCount(copias);
}

void TAlvoQPrinter::DefineTitulo(const QString& titulo)
{
    m_impressora.setDocName(titulo);
}

void TAlvoQPrinter::IniciaTrabalho()
{
    m_pintor = std::make_unique<QPainter>();
    if (!m_pintor->begin(&m_impressora)) {
        m_pintor.reset();
        throw Exception(TextosImpressao::FalhaImpressora);
    }
}

void TAlvoQPrinter::NovaPagina()
{
    if (!m_impressora.newPage())
        throw Exception(TextosImpressao::FalhaImpressora);
}

void TAlvoQPrinter::DesenhaArea(const TBitmap& area, const QRect& destino)
{
    if (!m_pintor)
        throw Exception(TextosImpressao::FalhaImpressora);
    m_pintor->drawImage(destino, area.Imagem());
}

void TAlvoQPrinter::TerminaTrabalho()
{
    if (!m_pintor)
        return;
    const bool ok = m_pintor->end();
    m_pintor.reset();
    if (!ok)
        throw Exception(TextosImpressao::FalhaImpressora);
}

void TAlvoQPrinter::AbortaTrabalho()
{
    if (!m_pintor)
        return;
    m_impressora.abort();
    m_pintor->end();
    m_pintor.reset();
}
