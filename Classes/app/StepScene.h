#pragma once
// The short-lived scene between a screen and a main screen: it sends the requests waiting in
// the shared request queue one after the other (each in the frame after the previous one's
// connection ended), shows a server message that came back, and
// then changes on to its target (a scene id, or a ready-made scene) or, without one, pops
// itself. It keeps the running edge animations. Main thread only.

#include "Classes/app/GameScene.h"

#include <string>

class StepScene : public GameScene {
public:
    // Header and footer stay off while requests are queued.
    StepScene();
    // Empties the shared request queue (requests not sent by now are dropped), unless a retry
    // handed the queue on to the next step scene.
    ~StepScene() override;

    void initialize() override;
    void releaseLayers() override;
    void sendInitialRequest() override;
    // Shows a pending server message (false); otherwise sends the queued analytics item
    // events (true).
    bool checkServerMessage() override;
    bool allowsEdgeAnimReset() override { return false; }
    void updateEvent() override;
    void setupHeader() override {}
    void onNoticeClosed(int popupId) override;
    // Whether the screen is covered at once when nothing is queued.
    virtual bool isKeepCovered() { return m_keepCovered; }
    virtual void setKeepCovered(bool on) { m_keepCovered = on; }

    // The final change (or the pop without a target).
    void finishStep();
    // After the notice -3997: a new step scene to the same target, which sends the whole queue
    // again from its first request (the queue itself is kept).
    void retryStep();

    void setNextSceneId(int sceneId) { m_nextSceneId = sceneId; }
    int getNextSceneId() const { return m_nextSceneId; }
    void setErrorSceneId(int sceneId) { m_errorSceneId = sceneId; }
    int getErrorSceneId() const { return m_errorSceneId; }
    // Retains the ready-made target.
    void setNextSceneObject(BaseScene* scene);
    BaseScene* getNextSceneObject() const { return m_nextSceneObject; }
    void setClearLayersOnChange(bool on) { m_clearLayersOnChange = on; }
    bool isClearLayersOnChange() const { return m_clearLayersOnChange; }
    void setCoverOnChange(bool on) { m_coverOnChange = on; }
    bool isCoverOnChange() const { return m_coverOnChange; }
    engine::CCNode* getCoverNode() const { return m_coverNode; }
    int getState() const { return m_state; }
    int getRequestIndex() const { return m_requestIndex; }
    const std::string& getRequestName() const { return m_requestName; }

private:
    enum { kStateSend = 0, kStateWait = 1, kStateDone = 2, kStateHalted = 3 };

    int m_nextSceneId = 0;
    int m_errorSceneId = 0;
    int m_state = kStateSend;
    int m_requestIndex = 0;
    std::string m_requestName;
    BaseScene* m_nextSceneObject = nullptr;  // retained
    bool m_clearLayersOnChange = true;
    bool m_coverOnChange = false;
    engine::CCNode* m_coverNode = nullptr;  // a child of layer 83 while shown
    bool m_keepCovered = false;
    bool m_queueHandedOn = false;
};
