/// The taps that carry out one decision. An errand starts in the workshop or in the window that it names, and leaves
/// the closing of windows to the answers. One that is interrupted simply stops.
#pragma once

#include "bot/hands.h"
#include "bot/strategy.h"

namespace fc::bot {

void StartMaking(const Hands& hands, const Plan& plan);
void StartResearch(const Hands& hands, const Research& research);
void SendRecruiter(const Hands& hands, const Recruitment& recruitment);
void BuyLevel(const Hands& hands, size_t employee);
void UseMaterials(const Hands& hands, size_t employee);
bool EnterStore(const Hands& hands);

/// In the store. False when it is not on the shelves or sold out.
bool BuyMaterial(const Hands& hands, const Material& material);
/// On the plan's last step.
void SpendRatioPoints(const Hands& hands);
/// In the hiring window. Reading leafs once round; hiring counts from the applicant on show, and agrees to credit.
std::vector<Applicant> ReadApplicants(const Hands& hands);
void Hire(const Hands& hands, size_t applicant);
/// In the leader's window.
void AppointLeader(const Hands& hands, const std::string& name);
/// At the guide's question, whatever the field holds.
void GiveName(const Hands& hands, std::string_view name);

}  // namespace fc::bot
