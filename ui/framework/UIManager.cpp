/*
 * Counts input locks and makes the root canvas group interactable again when the last one is given
 * back. Timed and conditional locks each hold one count and return it from a coroutine, so
 * overlapping holders don't release each other. The static calls forward to the instance that
 * Awake registered last.
 */
#include "ui/framework/UIManager.h"

#include "host/ui/CanvasGroup.h"

void UIManager::Awake()
{
    s_instance = this;
    m_canvasGroup = GetComponent<host::CanvasGroup>();
    // Without a group at the root the lock would have no effect on touches.
    if (!m_canvasGroup) m_canvasGroup = gameObject()->AddComponent<host::CanvasGroup>();
}

void UIManager::OnDestroy()
{
    // Another manager may have registered itself already; its registration must survive this one's
    // end.
    if (s_instance == this) s_instance.Reset();
}

void UIManager::LockInput()
{
    ++m_inputLockCount;
    if (m_inputLockCount >= 1 && m_canvasGroup->interactable()) m_canvasGroup->SetInteractable(false);
}

void UIManager::UnlockInput()
{
    --m_inputLockCount;
    if (m_inputLockCount <= 0) {
        m_inputLockCount = 0;
        m_canvasGroup->SetInteractable(true);
    }
}

void UIManager::UnlockInput(float delay) { StartCoroutine(UnlockAfter(delay)); }

host::Task UIManager::UnlockAfter(float delay)
{
    co_await host::WaitForSeconds(delay);
    UnlockInput();
}

void UIManager::LockInputWhile(std::function<bool()> holds)
{
    // Locked before the coroutine starts, so no touch slips in between.
    LockInput();
    StartCoroutine(UnlockWhenOver(std::move(holds)));
}

// Taken by value: the coroutine outlives its caller's argument.
host::Task UIManager::UnlockWhenOver(std::function<bool()> holds)
{
    while (holds()) co_await host::NextFrame();
    UnlockInput();
}

void UIManager::Hide() { m_canvasGroup->SetAlpha(0); }

void UIManager::Show() { m_canvasGroup->SetAlpha(1); }

void UIManager::Lock()
{
    if (UIManager* ui = Instance()) ui->LockInput();
}

void UIManager::Unlock()
{
    if (UIManager* ui = Instance()) ui->UnlockInput();
}

void UIManager::Unlock(float delay)
{
    if (UIManager* ui = Instance()) ui->UnlockInput(delay);
}

void UIManager::LockWhile(std::function<bool()> holds)
{
    if (UIManager* ui = Instance()) ui->LockInputWhile(std::move(holds));
}

bool UIManager::Locked()
{
    const UIManager* ui = Instance();
    return ui && ui->InputLocked();
}
