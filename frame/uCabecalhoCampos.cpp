/*
 * Builds a header grid in which each header line becomes two grid rows, caption above control.
 * Campo makes a read-only field, hands it to Colocar and records it, so Limpar empties just the
 * fields made that way.
 */
#include "frame/uCabecalhoCampos.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

QLineEdit* CampoSomenteLeitura(QWidget* pPai, const QString& pNome)
{
    auto* campo = new QLineEdit(pPai);
    campo->setObjectName(pNome);
    campo->setReadOnly(true);
    campo->setFocusPolicy(Qt::NoFocus);
    return campo;
}

TCabecalhoCampos::TCabecalhoCampos(QWidget* pPai) : FPai(pPai), FLayout(new QGridLayout()) {}

void TCabecalhoCampos::Colocar(int pLinha, int pColuna, const QString& pTitulo, QWidget* pControle,
                               int pLargura)
{
    FLayout->addWidget(new QLabel(pTitulo, FPai), pLinha * 2, pColuna, 1, pLargura);
    FLayout->addWidget(pControle, pLinha * 2 + 1, pColuna, 1, pLargura);
}

QLineEdit* TCabecalhoCampos::Campo(int pLinha, int pColuna, const QString& pTitulo, const QString& pNome,
                                   int pLargura)
{
    QLineEdit* campo = CampoSomenteLeitura(FPai, pNome);
    Colocar(pLinha, pColuna, pTitulo, campo, pLargura);
    FCampos.append(campo);
    return campo;
}

void TCabecalhoCampos::Limpar()
{
    for (QLineEdit* campo : std::as_const(FCampos))
        campo->clear();
}
