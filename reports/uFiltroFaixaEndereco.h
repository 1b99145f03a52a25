// What the address reports share: the sector list with a tick column, the address range
// typed in two edits, and the leaving of an edit.
#pragma once

#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <utility>

class QGroupBox;
class QLineEdit;
class QRadioButton;
class QWidget;
class TClientDataSet;
class TDBGrid;

// The leaving of a window's edits: Ligar runs pSair when the focus leaves the edit for another
// control of the window (Tab, a click); a message box or another window taking the focus is
// not leaving it, nor is a focus change while pSair runs. A window holds one as a member, so
// that the handlers end with the window's own part, before its controls are destroyed.
class TSaidasDeCampo
{
public:
    TSaidasDeCampo() = default;
    ~TSaidasDeCampo();
    TSaidasDeCampo(const TSaidasDeCampo&) = delete;
    TSaidasDeCampo& operator=(const TSaidasDeCampo&) = delete;

    void Ligar(QLineEdit* pCampo, std::function<void()> pSair);

private:
    QList<QPointer<QObject>> FFiltros;
};

// Every sector in the grid, by code, none ticked: the tick column "." (pLarguraMarca pixels
// wide) first, then "Cód" and "Setor"; the cursor on the first row.
void CarregarSetoresMarcados(TDBGrid* pGrid, TClientDataSet& pSetores, int pLarguraMarca);
// The codes of the ticked sectors, in list order.
QList<int> SetoresMarcados(const TClientDataSet& pSetores);

// The range of the two edits: each bound without blanks and dots (pTraduzir: a street letter
// read back as its number, as typed bounds are). A bound that is then no code of digits, or a
// final bound before the initial one, focuses its edit and raises "Endereço Inicial
// inválido!", "Endereço Final inválido!" or "O Endereço Final é menor que o Endereço Inicial."
// Empty bounds stay empty.
std::pair<QString, QString> LerFaixaEndereco(QLineEdit* pInicial, QLineEdit* pFinal, bool pTraduzir);

// The group " Faixa de Endereço " (grpFaixa) with the two bound edits (edtEnderecoInicial,
// edtEnderecoFinal, as long as an address name) joined by "a".
QGroupBox* CriarFaixaEndereco(QWidget* pPai, QLineEdit*& pInicial, QLineEdit*& pFinal);

// The situation radios "Todos" (checked), "Ocupados" and "Disponível" (rbTodos, rbOcupados,
// rbDisponivel) in a group of that title (grpSituacao).
struct TRadiosSituacao
{
    QGroupBox* Grupo = nullptr;
    QRadioButton* Todos = nullptr;
    QRadioButton* Ocupados = nullptr;
    QRadioButton* Disponivel = nullptr;
};
TRadiosSituacao CriarSituacao(QWidget* pPai, const QString& pTitulo);
