#pragma once
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QTest>
#include <gtest/gtest.h>

// What the clipboard may hold when a user pastes. An X clipboard that nobody owns hands over data with no
// format at all; an empty QMimeData stands for it on every platform.
enum class TAreaTransferencia { Vazia, SoImagem, Texto };

inline QMimeData* DadosDaArea(TAreaTransferencia area, const QString& texto)
{
    auto* dados = new QMimeData;
    if (area == TAreaTransferencia::SoImagem) {
        QImage imagem(4, 4, QImage::Format_RGB32);
        imagem.fill(Qt::red);
        dados->setImageData(imagem);
    } else if (area == TAreaTransferencia::Texto) {
        dados->setText(texto);
    }
    return dados;
}

// Shows the window active with the focus in `caixa`, fills the clipboard and presses Ctrl+V where the focus
// is, as a user would.
inline void ColaComCtrlV(QWidget& janela, QWidget& caixa, TAreaTransferencia area, const QString& texto)
{
    janela.show();
    QApplication::setActiveWindow(&janela);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    caixa.setFocus();
    ASSERT_EQ(QApplication::focusWidget(), &caixa);
    QGuiApplication::clipboard()->setMimeData(DadosDaArea(area, texto));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
}
