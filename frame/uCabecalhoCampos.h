// The header of a window that shows one record: captions over fields in a grid, the fields
// shown and not typed in, one of them (the code) usually typed in. The order and volume
// windows build theirs with it.
#pragma once

#include <QList>
#include <QString>

class QGridLayout;
class QLineEdit;
class QWidget;

// A field that is shown, not typed in nor reached with Tab, named pNome.
QLineEdit* CampoSomenteLeitura(QWidget* pPai, const QString& pNome);

class TCabecalhoCampos
{
public:
    // The grid is made for pPai's controls; the window places it in its own layout.
    explicit TCabecalhoCampos(QWidget* pPai);

    QGridLayout* Layout() const { return FLayout; }
    // pControle under the caption pTitulo, at that header line and column, pLargura columns wide
    // (each header line takes two grid rows: the caption and the control).
    void Colocar(int pLinha, int pColuna, const QString& pTitulo, QWidget* pControle, int pLargura = 1);
    // A read-only field named pNome placed as above.
    QLineEdit* Campo(int pLinha, int pColuna, const QString& pTitulo, const QString& pNome, int pLargura = 1);
    // Empties the read-only fields (the typed ones keep their text).
    void Limpar();

private:
    QWidget* FPai;
    QGridLayout* FLayout;
    QList<QLineEdit*> FCampos;
};
