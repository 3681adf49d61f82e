#include "characters/DialogueManager.h"

#include "core/interface/MessageManager.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

void DialogueManager::awake() { Instance.claim(this); }

void DialogueManager::SayMyWord(const std::string& text) { Show(text); }

void DialogueManager::SayMyWordAndShowGain(const std::string& text) {
  std::string shown = text;
  if (MessageManager::Instance) {
    const std::string gains = MessageManager::Instance->GetStackMessageStr();
    if (!gains.empty()) shown += "；" + gains;
  }
  Show(shown);
}

void DialogueManager::SayWordAndEventOccur(const std::string& text, const std::string& eventText) {
  Show(text);
  if (MessageManager::Instance)
    MessageManager::Instance->ShowEventPanel(eventText);
  else
    engine::Log::warning("DialogueManager: no message service for the event \"" + eventText + "\"");
}

void DialogueManager::SayFinishStudy(std::string burdenStatName,
                                     std::vector<std::shared_ptr<Subject>> finished) {
  engine::Log::info("DialogueManager: the study of the day ends (" + burdenStatName + ", " +
                    std::to_string(finished.size()) + " subjects mastered)");
}

void DialogueManager::Show(const std::string& text) {
  engine::Log::info("protagonist says: " + text);
  if (!gameObject().transform().isRect()) return;  // no interface to show it on
  if (!box_) {
    engine::GameObject* box = engine::GameObject::createUi("SpeechBox", &gameObject());
    box->transform().sizeDelta = {900, 140};
    box->transform().anchoredPosition = {0, -250};
    box->addComponent<engine::ui::Image>()->color = {1, 1, 1, 0.9f};
    engine::GameObject* label = engine::GameObject::createUi("Text", box);
    label->transform().stretch();
    auto* t = label->addComponent<engine::ui::Text>();
    t->color = {0.1f, 0.1f, 0.1f, 1};
    box_ = box;
    boxText_ = t;
  }
  box_->setActive(true);
  if (boxText_) boxText_->text = text;
  shownFrame_ = engine::Time::frameCount();
}

void DialogueManager::update() {
  if (box_ && box_->activeSelf() && engine::Time::frameCount() > shownFrame_ &&
      engine::Input::getMouseButtonDown(0))
    box_->setActive(false);
}

}  // namespace game
