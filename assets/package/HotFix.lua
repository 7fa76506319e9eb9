-- The hot-update assembly of PackageScene: a component that draws omens, and the form that shows them.

local OMENS = [[ [
  {"key": "Omen.Slime", "picture": "MonsterTexture/Slime/Slime5"},
  {"key": "Omen.Mimic", "picture": "MonsterTexture/Demon/Demon2"},
  {"key": "Omen.Dragon", "picture": "MonsterTexture/Dragon/Dragon1"},
  {"key": "Omen.Radish", "picture": "MonsterTexture/Plant/Plant1"}
] ]]

local OracleComponent = class("Showroom.OracleComponent", BrennicFrameworkHotFixComponent)
local OracleForm = class("Showroom.OracleForm", UIFormBase)
local OmenCard = class("Showroom.OmenCard", UIGroupBase)

function OracleComponent:Construct()
  self.omens = JsonMapper.ToObject(OMENS)
  self.current = math.random(#self.omens)
  self.timesDrawn = 0
end

function OracleComponent:Launcher()
  UI.RegisterUIMessageReceiver("Oracle.Consult", function() UI.Open(OracleForm, OpenMode.Cover) end)
end

-- Never the same omen twice running.
function OracleComponent:Draw()
  local step = math.random(#self.omens - 1)
  self.current = (self.current - 1 + step) % #self.omens + 1
  self.timesDrawn = self.timesDrawn + 1
  return self.omens[self.current]
end

function OracleForm:Construct()
  self:SetNeedMask(true)
end

function OracleForm:InstallField()
  local frame = self:SceneObject():Find("Frame")
  self.card = self:CreateGroup(OmenCard, frame:Find("Card"))
  self.count = frame:Find("Count")
  frame:Find("Buttons/btnAgain"):WhenClicked(function() self:Refresh() end)
  frame:Find("Buttons/btnBack"):WhenClicked(function() UI.Close(OracleForm) end)
end

function OracleForm:OnOpen(userData)
  UIFormBase.OnOpen(self, userData)
  self:Refresh()
end

function OracleForm:Refresh()
  local oracle = GetFrameworkComponent(OracleComponent)
  self.card:Open(oracle:Draw())
  self.count:SetText(Loc.GS("Oracle.Count", oracle.timesDrawn))
end

function OmenCard:OnOpen(omen)
  local card = self:SceneObject()
  card:Find("Monster"):SetSprite(omen.picture)
  card:Find("Paper/Luck"):SetText(Loc.GS(omen.key .. ".Luck"))
  card:Find("Paper/Text"):SetText(Loc.GS(omen.key))
end
