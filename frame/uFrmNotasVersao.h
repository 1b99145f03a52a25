// The release notes: one entry per version, newest first, with its release date and its
// text. Choosing a version in the list shows its date and its notes.
#pragma once

#include <QDialog>
#include <QStringList>

#include <memory>

namespace Ui {
class FrmNotasVersao;
}

class TFrmNotasVersao : public QDialog
{
    Q_OBJECT

public:
    explicit TFrmNotasVersao(QWidget* parent = nullptr);
    ~TFrmNotasVersao() override;

    // The three parallel lists, in the order of the drop-down list.
    const QStringList& Versao() const { return FVersao; }
    const QStringList& DtLiberacao() const { return FDtLiberacao; }
    const QStringList& Notas() const { return FNotas; }

private:
    void Adicionar(const QString& versao, const QString& dtLiberacao, const QString& notas);
    void CbVersaoChange(int indice);

    std::unique_ptr<Ui::FrmNotasVersao> ui;
    QStringList FVersao;
    QStringList FDtLiberacao;
    QStringList FNotas;
};
