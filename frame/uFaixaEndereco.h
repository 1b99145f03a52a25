// The address range of the report windows: the group with the initial and final address
// typed in two edits, their reading with its refusals, and the leaving of an edit.
#pragma once

#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <utility>

class QGroupBox;
class QLineEdit;
class QObject;
class QHBoxLayout;
class QLabel;
class QRadioButton;
class QToolButton;
class QWidget;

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

// The range of the two edits: each bound without blanks and dots (pTraduzir: a street letter
// read back as its number, as typed bounds are). A bound that is then no code of digits, or a
// final bound before the initial one, focuses its edit and raises "Endereço Inicial
// inválido!", "Endereço Final inválido!" or "O Endereço Final é menor que o Endereço Inicial."
// Empty bounds stay empty.
std::pair<QString, QString> LerFaixaEndereco(QLineEdit* pInicial, QLineEdit* pFinal, bool pTraduzir);

// The group " Faixa de Endereço " (grpFaixa) with the two bound edits (edtEnderecoInicial,
// edtEnderecoFinal, pTamanho characters long at most) joined by "a".
QGroupBox* CriarFaixaEndereco(QWidget* pPai, QLineEdit*& pInicial, QLineEdit*& pFinal, int pTamanho);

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

// "Aplicar Filtro": the image button (imgFiltrar, hint "Filtrar(Selecionar Produtos)") and the
// link (lblFiltrar, the same hint when pDicaNoTexto) in a row; the window connects both.
struct TAplicarFiltro
{
    QHBoxLayout* Linha = nullptr;
    QToolButton* Imagem = nullptr;
    QLabel* Texto = nullptr;
};
TAplicarFiltro CriarAplicarFiltro(QWidget* pPai, bool pDicaNoTexto);
