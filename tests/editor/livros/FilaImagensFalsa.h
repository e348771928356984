#pragma once
#include "editor/livros/IAdicionaImagensHQ.h"
#include <QString>
#include <QStringList>
#include <vector>

// The add-pictures window as the book dialog sees it: records what it is told, answers from a script.
struct TFilaImagensFalsa : IAdicionaImagensHQ {
    std::vector<bool> Existente;
    QStringList Pastas; // every picture folder given, in order
    QStringList Fila;
    int Execucoes = 0;
    int ExecucoesFila = 0;
    int Limpezas = 0;
    bool FilaFunciona = true;

    void SetHQExistente(bool existente) override { Existente.push_back(existente); }
    void SetPastaImagensHQ(const QString& pasta) override { Pastas << pasta; }
    void Executa() override { ++Execucoes; }
    bool ExecutaFila() override
    {
        ++ExecucoesFila;
        if (FilaFunciona)
            Fila.clear();
        return FilaFunciona;
    }
    QStringList ListaArquivosFila() const override { return Fila; }
    void LimpaFila() override
    {
        ++Limpezas;
        Fila.clear();
    }
};
